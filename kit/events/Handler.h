#pragma once
// An event handler: a callable together with the identity that event sets compare by.
//
// A handler bound to a target object and one of its member operations equals every other handler
// bound to the same object and the same operation, so a listener subscribes with
//
//   EventManager::OnMoveUsed += Bind<&KnotfallController::MoveUsed>(this);
//
// and unsubscribes by building the same handler again:
//
//   EventManager::OnMoveUsed -= Bind<&KnotfallController::MoveUsed>(this);
//
// Bind yields a binding that turns into whichever Handler<R(A...)> the event asks for, provided
// the operation can be called with A... and gives R (exactly void where the event expects no
// result); parameters may be taken by value or by const reference.
//
// Callables that are not member operations (lambdas) name their identity themselves: an owner
// address and an operation tag, any address unique to that use.

#include <functional>
#include <type_traits>
#include <utility>

namespace VeskKit::Events {

namespace detail {

// One distinct address per member operation; it stands for the operation in handler identity.
template <auto Method>
inline constexpr char kOperationTag = 0;

// The address of the whole object, so that binding through a base-class pointer or the derived
// one gives the same identity.
template <class T>
const void* ObjectAddress(T* target) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(target);
    } else {
        return static_cast<const void*>(target);
    }
}

template <auto Method, class T, class R, class... A>
concept BindableAs = std::is_invocable_v<decltype(Method), T*, A...> &&
    (std::is_void_v<R> ? std::is_void_v<std::invoke_result_t<decltype(Method), T*, A...>>
                       : std::is_invocable_r_v<R, decltype(Method), T*, A...>);

}  // namespace detail

template <auto Method, class T>
struct MethodBinding {
    T* target;
};

template <auto Method, class T>
MethodBinding<Method, T> Bind(T* target) {
    static_assert(std::is_member_function_pointer_v<decltype(Method)>,
                  "Bind takes a member operation: Bind<&Class::Operation>(object)");
    return {target};
}

template <class Signature>
class Handler;

template <class R, class... A>
class Handler<R(A...)> {
public:
    template <auto Method, class T>
    requires detail::BindableAs<Method, T, R, A...> Handler(
        MethodBinding<Method, T> binding)  // NOLINT: converting on purpose, see above
        : target_(detail::ObjectAddress(binding.target)),
          operation_(&detail::kOperationTag<Method>),
          call_([target = binding.target](A... args) -> R {
              return std::invoke(Method, target, std::forward<A>(args)...);
          }) {}

    template <class F>
    requires std::is_invocable_r_v<R, F&, A...> Handler(const void* owner, const void* operation,
                                                        F&& call)
        : target_(owner), operation_(operation), call_(std::forward<F>(call)) {}

    R operator()(A... args) const { return call_(std::forward<A>(args)...); }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a.target_ == b.target_ && a.operation_ == b.operation_;
    }

private:
    const void* target_;
    const void* operation_;
    std::function<R(A...)> call_;
};

}  // namespace VeskKit::Events
