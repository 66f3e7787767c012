#pragma once
// The shape of handler an observable accepts, stamped on it when it is created.

#include <cstdint>
#include <string_view>

namespace VeskKit::Events {

enum class ObserverType : int32_t {
    Default = 0,               // no argument, no result
    Callback = 1,              // no argument, returns a value (a question)
    Parameter = 2,             // one argument (two for Observable2), no result
    CallbackAndParameter = 3,  // one argument, returns a value
};

constexpr std::string_view ObserverTypeName(ObserverType type) {
    switch (type) {
        case ObserverType::Default:
            return "Default";
        case ObserverType::Callback:
            return "Callback";
        case ObserverType::Parameter:
            return "Parameter";
        case ObserverType::CallbackAndParameter:
            return "CallbackAndParameter";
    }
    return "Unknown";
}

}  // namespace VeskKit::Events
