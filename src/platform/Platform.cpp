/*
 * Sets up and tears down what the whole process shares: the simulated flag, the service addresses
 * and the current cloud. The constructor reads settings and services from the data folder, then
 * picks the hosted cloud if all its addresses are there and the embedded one otherwise. The free
 * functions hand out this state, so cloud() throws until a Platform exists or a test has put a
 * cloud in place.
 */
#include "platform/Platform.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/ads/BuiltInAds.h"
#include "platform/cloud/EmbeddedCloud.h"
#include "platform/cloud/RemoteCloud.h"
#include "platform/files/Files.h"
#include "platform/net/Http.h"
#include "platform/records/Archive.h"

namespace platform {
namespace {

constexpr const char* servicesFile = "/services.json";

bool simulated = false;
Services currentServices;
std::unique_ptr<Cloud> currentCloud;

std::string UsersDataFolder() {
    // SDL allocates the path, so SDL_free must release it. The returned string is copied before
    // that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "tanko-gulpa"), &SDL_free);
    if (!folder) throw std::runtime_error(std::string("There is no folder for the saves: ") + SDL_GetError());
    return folder.get();
}

Services ReadServices() {
    Services read;
    if (!Files::Exists(servicesFile)) return read;
    try {
        Document document(Files::Read(servicesFile));
        Archive archive = document.Reader(Form::Plain);
        PLATFORM_FIELDS_OF(archive, read, signInUrl, refreshUrl, databaseUrl, countryUrl, adGameId, adPlacementId);
        return read;
    } catch (const std::runtime_error& error) {
        engine::Log::Warning(std::string("services.json is ignored: ") + error.what());
        // A fresh value drops fields that were read before the error, so addresses are taken from
        // the file together or not at all.
        return {};
    }
}

}  // namespace

Platform::Platform(const Options& options) {
    simulated = options.simulated;
    // The folder comes first, as the settings and services are read from it.
    Files::SetFolder(options.dataFolder.empty() ? UsersDataFolder() : options.dataFolder);
    Settings::Load();
    // Test switches are global, so a new platform undoes what an earlier one left behind.
    Device::SetNetworkEnabled(true);
    BuiltInAds::SetOutcome(AdResult::Finished);
    currentServices = ReadServices();
    if (currentServices.hasRemoteCloud()) {
        currentCloud = MakeRemoteCloud(currentServices);
    } else {
        currentCloud = MakeEmbeddedCloud(options.configFile, !simulated);
    }
}

Platform::~Platform() {
    // Flush hands its write to Files, so it must come before StopWriting.
    Settings::Flush();
    Files::StopWriting();
    Http::CancelBackground();
    currentCloud.reset();
    engine::MainThread::Clear();  // Their last answers have nobody left to hear them.
}

bool IsSimulated() { return simulated; }

const Services& services() { return currentServices; }

std::unique_ptr<Cloud> ExchangeCloud(std::unique_ptr<Cloud> other) {
    return std::exchange(currentCloud, std::move(other));
}

Cloud& cloud() {
    if (!currentCloud) throw std::logic_error("The platform has not been set up");
    return *currentCloud;
}

}  // namespace platform
