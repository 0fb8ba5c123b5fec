/*
 * Lets tests use the callback-based online API as if its calls were plain functions, and gives
 * each test a service of its own. A `Device` makes a call, settles, and then has the outcome. The
 * fixture fills a temporary folder with the service's files, then opens clients on it, in this
 * process or over HTTP.
 */
#include "service/ServiceFixture.h"

#include <fstream>

#include "platform/core/Log.h"

namespace pinvale::test {
namespace {

constexpr const char* tinyCatalog = R"({
    "items": [{"id": "seed", "contentType": "CollectionLevel", "ageDays": 2, "displayProperties": {"levelCode": "s"}}],
    "pool": [{"contentType": "Speedrun", "description": "first run"},
             {"contentType": "Speedrun", "description": "second run"}]})";

} // namespace

// `attempt` passes callbacks that write to its own local variables, so they must have run before
// it returns. Waiting first makes sure that there are answers to deliver.
void Device::settle() const {
    api->waitUntilIdle();
    api->deliverAnswers();
}

// Must come before `level`, which uses `id`, and `storeFile`, which uses `entity`.
void Device::signIn(const std::string& deviceId) {
    const SignIn answer = call(&Api::signIn, titleId, deviceId, true);
    id = answer.playerId;
    entity = answer.entity;
}

int Device::coins() const {
    return call(&Api::getInventory).at("CN");
}

NewItem Device::level(const std::string& code) const {
    NewItem item = itemOfKind("PlayerGeneratedLevel2", code);
    item.title[neutralLanguage] = "PlayerGeneratedLevel";
    item.displayProperties.creatorAccountID = id;
    return item;
}

Item Device::publish(const NewItem& item) const {
    return call(&Api::createItem, item);
}

void Device::storeFile(const std::string& name, const std::string& content) const {
    // The inner call runs first and gives the target that the content is uploaded to.
    call(&Api::uploadFile, call(&Api::startUpload, entity, name), content);
    call(&Api::finalizeUpload, entity, name);
}

Device signedIn(std::unique_ptr<Api> api, const std::string& deviceId) {
    Device device{std::move(api)};
    device.signIn(deviceId);
    return device;
}

CurrencyChange coins(int amount, const std::string& requestId) {
    return {"CN", amount, requestId};
}

NewItem itemOfKind(const std::string& contentType, const std::string& code) {
    return {.contentType = contentType,
            .title = {{neutralLanguage, contentType}},
            .description = {{neutralLanguage, code}},
            .displayProperties = {.levelCode = code, .version = 3}};
}

ServiceFixture::ServiceFixture() {
    logging::setThreshold(logging::Level::Warning);
    for (const char* name : {"settings.json", "blocked-words.txt"}) {
        std::filesystem::copy(assetPath("service") / name, folder / name);
    }
    std::ofstream(folder / "catalog.json") << tinyCatalog;
    // The server is given the folder, so the files above are written before it starts.
    if (GetParam() == Transport::Http) {
        server = std::make_unique<service::Server>(service::ServerOptions{database, folder.path()}, clock);
    }
    connect();
    admin.emplace(database, clock);
}

std::unique_ptr<Api> ServiceFixture::connect() {
    // Both ways use the same database, clock and folder, so a test can expect the same results
    // from either.
    return server ? service::connectRemote(server->url()) : service::connectEmbedded(database, clock, folder.path());
}

Device ServiceFixture::player(const std::string& name) {
    // The device id follows from the name, so asking for the same name twice signs in with the
    // same id.
    Device device = signedIn(connect(), "device of " + name);
    device.call(&Api::setDisplayName, name);
    return device;
}

Device ServiceFixture::curator() {
    Device device = player("Curator");
    admin->setCurator(device.id);
    return device;
}

} // namespace pinvale::test
