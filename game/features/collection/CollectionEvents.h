/*
 * Lets the collection's cards, screen and preview talk to each other without holding pointers to
 * one another. Listeners add themselves to the callback lists and observables, and senders go
 * through the DoFire functions, which pass a group and an index where the event needs them. The
 * callback lists are invoked only when somebody listens, while the observables are fired
 * unconditionally. Each object is inline and constant-initialised, so the whole program shares one
 * instance that exists before any dynamic initialiser runs.
 */
#pragma once
// The skins' part of the event registry: a skin applied (group and index within the group), the
// collection screen's cards, and the preview.

#include "game/features/collection/CollectionType.h"
#include "kit/configurations/ShopItemUnlockType.h"
#include "kit/events/CallbackList.h"
#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit CallbackList<void(Configurations::ShopItemUnlockType, int)> OnRopeUpdateFromOffer{"OnRopeUpdateFromOffer"};
inline constinit CallbackList<void(Configurations::ShopItemUnlockType, int)> OnPinUpdateFromOffer{"OnPinUpdateFromOffer"};
inline constinit CallbackList<void(Configurations::ShopItemUnlockType, int)>
    OnBackUpdateFromCollection{"OnBackUpdateFromCollection"};
inline constinit CallbackList<void(CollectionType, Configurations::ShopItemUnlockType, int)>
    OnUICardTapFromCollection{"OnUICardTapFromCollection"};
inline constinit CallbackList<void()> DisableGlowAnim{"DisableGlowAnim"};
inline constinit Observable<> OnCollectionLoaded{ObserverType::Default, "OnCollectionLoaded"};
inline constinit Observable<> OnCollectionUnloaded{ObserverType::Default, "OnCollectionUnloaded"};
inline constinit Observable<> OnPreviewTapped{ObserverType::Default, "OnPreviewTapped"};

inline void DoFireRopeUpdateFromOffer(Configurations::ShopItemUnlockType group, int index) {
    if (!OnRopeUpdateFromOffer.Empty())
        OnRopeUpdateFromOffer.Invoke(group, index);
}
inline void DoFirePinUpdateFromOffer(Configurations::ShopItemUnlockType group, int index) {
    if (!OnPinUpdateFromOffer.Empty())
        OnPinUpdateFromOffer.Invoke(group, index);
}
inline void DoFireBackUpdateFromCollection(Configurations::ShopItemUnlockType group, int index) {
    if (!OnBackUpdateFromCollection.Empty())
        OnBackUpdateFromCollection.Invoke(group, index);
}
// The index means something only together with the type and the group: index 2 of the regular
// ropes and index 2 of the regular pins are different skins.
inline void DoFireUICardTapFromCollection(CollectionType type,
                                          Configurations::ShopItemUnlockType group, int index) {
    if (!OnUICardTapFromCollection.Empty())
        OnUICardTapFromCollection.Invoke(type, group, index);
}
// Invokes the DisableGlowAnim list, under a name of its own. It carries no card, so every listener
// gets the same call.
inline void DoFireDisableAnimFromCollection() {
    if (!DisableGlowAnim.Empty())
        DisableGlowAnim.Invoke();
}
inline void DoFireCollectionLoaded() {
    OnCollectionLoaded.Fire();
}
inline void DoFireCollectionUnloaded() {
    OnCollectionUnloaded.Fire();
}
inline void DoFirePreviewTapped() {
    OnPreviewTapped.Fire();
}

}  // namespace VeskKit::Events::EventManager
