#pragma once
// The remote configuration steps both loading controllers run, each with its own column of the
// key table (RemoteConfigKeys.h):
//
//   InitializeRemoteConfig   defaults map; offline, seed the absent local keys; load the local
//                            copies; register the defaults; settings (5000 ms, interval 0);
//                            fetch; FetchComplete
//   FetchComplete            success: activate, then ApplyFetchedRemoteConfig;
//                            failure: the controller's failure path; pending: nothing
//   ApplyFetchedRemoteConfig each value whose local key is still absent is taken (once per
//                            install), then the local copies are loaded again
//   LoadLocalConfigs         local copies into RemoteConfig (an absent number keeps the value
//                            it has, an absent group reads empty); the two switches are read
//                            back when stored, so an install keeps the value it took on every
//                            later start
//
// The steps outlive the controller that started them (held by their own continuations): a fetch
// still running when the loading stage's scene goes still stores its values.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "monetization/remoteconfig/RemoteConfigKeys.h"
#include "monetization/remoteconfig/RemoteConfigService.h"

class RemoteConfigSteps : public std::enable_shared_from_this<RemoteConfigSteps> {
public:
    // `endLoading` is LoadingController's end of loading (OnDoneAllLoading); none for
    // LoadingViewController, whose own timer ends loading.
    RemoteConfigSteps(LoadingVariant variant, std::function<void()> endLoading)
        : variant_(variant), endLoading_(std::move(endLoading)) {}

    std::map<std::string, ConfigDefault> defaults;
    bool firebaseInitialized = false;

    void InitializeRemoteConfig();
    void LoadLocalConfigs();
    void FetchComplete(FetchTask task);
    void ApplyFetchedRemoteConfig();
    void ApplySavedRemoteConfig();

private:
    void EndLoading();
    // A value that cannot be used: logs `problem` and puts this controller's in-app default in
    // the holder, as if the key were absent from the document.
    void TakeShipped(const RemoteConfigKey& key, const std::string& problem);

    LoadingVariant variant_;
    std::function<void()> endLoading_;
};
