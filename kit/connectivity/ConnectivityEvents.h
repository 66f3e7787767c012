/*
 * Declares two events and the functions that fire them: one asks for polling to start, the other
 * brings back a bool. Being inline, each is one object for the whole program, and constinit has it
 * ready before dynamic initialisers run.
 */
#pragma once
// The connectivity watch's part of the event registry.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<> OnStartConnectionUpdate{ObserverType::Default,
                                                      "OnStartConnectionUpdate"};
inline constinit Observable<bool> OnCheckInternetConnectivity{ObserverType::Callback,
                                                              "OnCheckInternetConnectivity"};

inline void DoFireStartConnectionUpdateEvent() {
    OnStartConnectionUpdate.Fire();
}
inline bool DoFireCheckInternetConnectivityEvent() {
    return OnCheckInternetConnectivity.Fire();
}

}  // namespace VeskKit::Events::EventManager
