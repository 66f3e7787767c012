#pragma once
// The observable family that every event of the game is made of.
//
//   Observable<>         notifications without a payload              (kind Default)
//   Observable<T>        notifications with a T, and questions answered with a T
//                        (kind Parameter or Callback: one observable is one or the other)
//   Observable<T1, T2>   questions about a T1 answered with a T2       (CallbackAndParameter)
//   Observable2<T1, T2>  notifications with a T1 and a T2              (Parameter)
//
// Subscribe with += and unsubscribe with -= (Handler.h shows how handlers are made). Where an
// observable's kind is fixed by its handler shape, += and -= first check that the handler fits
// the observable's kind: a handler of the wrong shape is refused with a warning through the
// kit's log switch, and the observable stays unchanged. AddObserver and RemoveObserver skip the
// check.
//
// Firing a notification calls every handler of a copy of the set taken when the firing starts:
// a handler added during the firing is first called by the next one, and a handler removed
// during the firing is still called in it. A question calls only the first handler in the set's
// order and returns its answer; with no handler it returns the type's default (0, false, null,
// an all-zero record). A handler that throws ends the firing; the handlers after it are not
// called.
//
// The game's events are observables and callback lists (CallbackList.h) in the namespace
// VeskKit::Events::EventManager, declared in parts: each feature's *Events.h (ViewEvents.h,
// CoreEvents.h, PinEvents.h, ...) adds its events and their DoFire... operations, so a listener
// includes the part it hears and a feature's events stay beside it. Observables are
// constant-initialised, so events are safe to use from any static initialiser.
// Everything runs on the main thread; nothing is locked.

#include "kit/events/EventJournal.h"
#include "kit/events/Handler.h"
#include "kit/events/HandlerSet.h"
#include "kit/events/ObserverType.h"

namespace VeskKit::Events {

template <class... T>
class Observable;

template <>
class Observable<> {
public:
    // A named observable writes its notifications to the event journal.
    constexpr explicit Observable(ObserverType type, const char* name = nullptr)
        : _observerType(type), _name(name) {}

    ObserverType Type() const { return _observerType; }

    void AddObserver(Handler<void()> handler) { _actions.Add(std::move(handler)); }
    void RemoveObserver(const Handler<void()>& handler) { _actions.Remove(handler); }
    Observable& operator+=(Handler<void()> handler) {
        AddObserver(std::move(handler));
        return *this;
    }
    Observable& operator-=(const Handler<void()>& handler) {
        RemoveObserver(handler);
        return *this;
    }

    void Fire() const {
        if (_name)
            EventJournal::Record(_name);
        for (const auto& handler : _actions.Snapshot()) handler();
    }

    // True when `kind` is this observable's kind; otherwise logs the warning and returns false.
    bool Validate(ObserverType kind) const;
    void LogWarning(ObserverType kind) const;

protected:
    HandlerSet<Handler<void()>> _actions;
    ObserverType _observerType;
    const char* _name;
};

template <class T>
class Observable<T> : public Observable<> {
public:
    using Observable<>::Observable;

    void AddObserver(Handler<void(T)> handler) { _actions.Add(std::move(handler)); }
    void RemoveObserver(const Handler<void(T)>& handler) { _actions.Remove(handler); }
    void AddObserver(Handler<T()> handler) { _functions.Add(std::move(handler)); }
    void RemoveObserver(const Handler<T()>& handler) { _functions.Remove(handler); }

    Observable& operator+=(Handler<void(T)> handler) {
        if (Validate(ObserverType::Parameter))
            AddObserver(std::move(handler));
        return *this;
    }
    Observable& operator-=(const Handler<void(T)>& handler) {
        if (Validate(ObserverType::Parameter))
            RemoveObserver(handler);
        return *this;
    }
    Observable& operator+=(Handler<T()> handler) {
        if (Validate(ObserverType::Callback))
            AddObserver(std::move(handler));
        return *this;
    }
    Observable& operator-=(const Handler<T()>& handler) {
        if (Validate(ObserverType::Callback))
            RemoveObserver(handler);
        return *this;
    }

    void Fire(const T& value) const {
        if (_name)
            EventJournal::Record(_name, PayloadText(value));
        for (const auto& handler : _actions.Snapshot()) handler(value);
    }
    T Fire() const {
        const Handler<T()>* answerer = _functions.First();
        return answerer ? (*answerer)() : T{};
    }

private:
    HandlerSet<Handler<T()>> _functions;
    HandlerSet<Handler<void(T)>> _actions;  // the base's parameterless set stays empty
};

template <class T1, class T2>
class Observable<T1, T2> : public Observable<> {
public:
    using Observable<>::Observable;

    void AddObserver(Handler<T2(T1)> handler) { _actions.Add(std::move(handler)); }
    void RemoveObserver(const Handler<T2(T1)>& handler) { _actions.Remove(handler); }
    Observable& operator+=(Handler<T2(T1)> handler) {
        AddObserver(std::move(handler));
        return *this;
    }
    Observable& operator-=(const Handler<T2(T1)>& handler) {
        RemoveObserver(handler);
        return *this;
    }

    T2 Fire(const T1& value) const {
        const Handler<T2(T1)>* answerer = _actions.First();
        return answerer ? (*answerer)(value) : T2{};
    }

private:
    HandlerSet<Handler<T2(T1)>> _actions;
};

// Unlike the others, firing walks the live set rather than a copy (HandlerSet::ForEachLive):
// a handler removed by an earlier one in the same firing is not called.
template <class T1, class T2>
class Observable2 : public Observable<> {
public:
    using Observable<>::Observable;

    void AddObserver(Handler<void(T1, T2)> handler) { _actions.Add(std::move(handler)); }
    void RemoveObserver(const Handler<void(T1, T2)>& handler) { _actions.Remove(handler); }
    Observable2& operator+=(Handler<void(T1, T2)> handler) {
        if (Validate(ObserverType::Parameter))
            AddObserver(std::move(handler));
        return *this;
    }
    Observable2& operator-=(const Handler<void(T1, T2)>& handler) {
        if (Validate(ObserverType::Parameter))
            RemoveObserver(handler);
        return *this;
    }

    void Fire(const T1& first, const T2& second) const {
        if (_name)
            EventJournal::Record(_name, PayloadText(first) + ", " + PayloadText(second));
        _actions.ForEachLive([&](const Handler<void(T1, T2)>& handler) { handler(first, second); });
    }

private:
    HandlerSet<Handler<void(T1, T2)>> _actions;
};

}  // namespace VeskKit::Events
