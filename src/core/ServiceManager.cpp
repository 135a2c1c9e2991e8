/*
 * Makes services in the constructor and takes them down in the destructor, registering the object
 * for getInstance() in between. Rating requests go through the platform's Java bridge, web pages
 * through its openUrl.
 */
#include "core/ServiceManager.h"

#include "core/AdsManager.h"
#include "core/AnalysisManager.h"
#include "core/AudioManager.h"
#include "core/GPGManager.h"
#include "core/GPGSdk.h"
#include "core/JsonReader.h"
#include "core/SQLManager.h"
#include "engine/scene/Director.h"
#include "platform/AppSettings.h"
#include "platform/JavaBridge.h"
#include "platform/Platform.h"

#include <cassert>

namespace torvane {

ServiceManager::ServiceManager(Platform& platform)
    : platform(platform), adsManager(std::make_unique<AdsManager>()),
      analysisManager(std::make_unique<AnalysisManager>(platform.analytics())),
      audioManager(std::make_unique<AudioManager>()),
      sqlManager(std::make_unique<SQLManager>(false, SQLManager::Patience{},
                                              [&platform] { return platform.keepAnswering(); })),
      jsonReader(std::make_unique<JsonReader>()) {
    assert(!instance);
    // Set after the members are built, so getInstance() does not yet give this object to the
    // services' constructors.
    instance = this;
}

// Left to themselves, the members would go in reverse order of declaration, after instance is
// already null.
ServiceManager::~ServiceManager() {
    // In the order in which they were made.
    adsManager.reset();
    analysisManager.reset();
    audioManager.reset();
    sqlManager.reset();
    jsonReader.reset();
    GPGSdk::ReleaseServices();
    instance = nullptr;
}

bool ServiceManager::googlePlayRating() {
    return platform.java().callStatic<bool>(utilityClass, "googlePlayRating");
}

bool ServiceManager::cafeBazaarRating() {
    return platform.java().callStatic<bool>(utilityClass, "cafeBazaarRating");
}

void ServiceManager::j_versionCallBack(std::int64_t version) {
    // The callback is looked up when the posted task runs, so one set or cleared since the version
    // arrived counts.
    director().post([version] {
        if (_versionCallBack)
            _versionCallBack(version);
    });
}

void ServiceManager::openPrivacyPolicy() {
    platform.openUrl(platform.settings().privacyPolicyUrl);
}

void ServiceManager::openSocialPage() {
    platform.openUrl(platform.settings().socialPageUrl);
}

} // namespace torvane
