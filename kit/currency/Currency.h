#pragma once
// The game's two currencies. A currency's name is also its balance's store key.

#include <cstdint>
#include <string_view>

namespace VeskKit::Currency {

enum class Currency : int32_t {
    Coins = 0,
    Lives = 1,
};

constexpr std::string_view CurrencyName(Currency currency) {
    switch (currency) {
        case Currency::Coins:
            return "Coins";
        case Currency::Lives:
            return "Lives";
    }
    return {};
}

// How a currency reads in the event journal.
constexpr std::string_view EventPayloadText(Currency currency) {
    return CurrencyName(currency);
}

}  // namespace VeskKit::Currency
