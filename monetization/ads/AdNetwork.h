#pragma once
// Which network served or failed an ad, as analytics labels it. Reports receive the value's name
// as text ("ads_rewarded_tried:AdmobOnly").

#include <cstdint>
#include <string_view>

enum class AdNetwork : int32_t {
    MaxAdNetwork = 0,    // MAX served or failed
    AdmobOnly = 1,       // AdMob, while MAX is not started
    MaxAndAdmob = 2,     // an attempt while both networks are started
    AdmobAdNetwork = 3,  // AdMob as the fallback while MAX is started
};

constexpr std::string_view AdNetworkName(AdNetwork network) {
    switch (network) {
        case AdNetwork::MaxAdNetwork:
            return "MaxAdNetwork";
        case AdNetwork::AdmobOnly:
            return "AdmobOnly";
        case AdNetwork::MaxAndAdmob:
            return "MaxAndAdmob";
        case AdNetwork::AdmobAdNetwork:
            return "AdmobAdNetwork";
    }
    return {};
}
