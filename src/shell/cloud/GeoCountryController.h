#pragma once

#include "engine/scene/Component.h"

/// Finds the player's country from the device's address, once a run and only when asked, and stores it in the cloud.
class GeoCountryController : public engine::Component {
public:
    static void Describe(engine::Schema<GeoCountryController>& schema);

    void _GetCountryInfo();

protected:
    void OnCreate() override;

private:
    bool requestInfo = false;
};
