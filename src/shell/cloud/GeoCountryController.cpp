/*
 * Asks the lookup service for the country in the background and passes the code from its reply to
 * FBDatabaseController, which sets it as the nation of both games. The first controller created
 * registers itself with Gulpa's GameManager. The reply goes to a free function that uses only
 * shared state, so it does not need the controller to be alive still.
 */
#include "shell/cloud/GeoCountryController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"
#include "platform/records/Archive.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/FBDatabaseController.h"

namespace {

/// The lookup service's reply.
struct GeoData {
    static constexpr std::string_view typeName = "GeoData";

    std::string status;
    std::string country;
    std::string countryCode;
    std::string query;

    void Describe(platform::Archive& archive) { PLATFORM_FIELDS(archive, status, country, countryCode, query); }
};

void ReceiveCountryInfo(const platform::Http::Response& response) {
    try {
        if (!response.ok()) throw std::runtime_error(response.error);
        const auto reply = platform::Deserialize<GeoData>(response.body, platform::Form::Plain);
        // Checked when the reply arrives, not when it is requested: a nation set in the meantime
        // is kept.
        if (!Gulpa::GameData::playerNation.empty() || !GameMergeManager::FBDatabaseCtr) return;
        GameMergeManager::FBDatabaseCtr->SaveFirebasePlayerNation(reply->countryCode);
    } catch (const std::runtime_error& error) {
        engine::Log::Warning(std::string("The country lookup failed: ") + error.what());
    }
}

}  // namespace

void GeoCountryController::Describe(engine::Schema<GeoCountryController>& schema) {
    ENGINE_HANDLERS(schema, _GetCountryInfo);
}

void GeoCountryController::OnCreate() {
    if (!Gulpa::GameManager::geoCountryController) Gulpa::GameManager::geoCountryController = this;
}

void GeoCountryController::_GetCountryInfo() {
    // The flag is set before the address is checked, so a second call does nothing, even after a
    // failed lookup.
    if (std::exchange(requestInfo, true) || platform::services().countryUrl.empty()) return;
    platform::Http::GetInBackground(platform::services().countryUrl, ReceiveCountryInfo);
}
