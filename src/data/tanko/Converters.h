#pragma once

#include <tuple>

#include "data/tanko/TankData.h"

// The cloud's JSON names no classes, so these choose a record's class by its fields. Writing needs no converter.
namespace Tanko {

struct AlienDataConverter {
    using Declared = AlienData;
    using Derived = std::tuple<KrovaxData, ThurnokData, HaldrexData, DravolothData, QuorlixData>;

    static std::shared_ptr<AlienData> ReadJson(platform::Archive& archive);
};

struct MoneyDataConverter {
    using Declared = MoneyData;
    using Derived = std::tuple<MoneyData_VirtualModeDropItem>;

    static std::shared_ptr<MoneyData> ReadJson(platform::Archive& archive);
};

}  // namespace Tanko
