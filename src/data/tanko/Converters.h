#pragma once

#include <tuple>

#include "data/tanko/TankData.h"

// The cloud's JSON names no classes, so these choose a record's class by its fields. Writing needs no converter.
namespace Tanko {

/// Picks an alien's record class by its kind.
struct AlienDataConverter {
    using Declared = AlienData;
    using Derived = std::tuple<KrovaxData, ThurnokData, HaldrexData, DravolothData, QuorlixData>;

    static std::shared_ptr<AlienData> ReadJson(platform::Archive& archive);
};

/// Picks a valuable's record class by its drop-item flag.
struct MoneyDataConverter {
    using Declared = MoneyData;
    using Derived = std::tuple<MoneyData_VirtualModeDropItem>;

    static std::shared_ptr<MoneyData> ReadJson(platform::Archive& archive);
};

}  // namespace Tanko
