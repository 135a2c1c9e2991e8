#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace torvane {

class AdsManager;
class AnalysisManager;
class AudioManager;
class GPGManager;
class JsonReader;
class Platform;
class SQLManager;

/// Holds the game's services, and makes its calls to the app stores and the web. `GameApplication` owns the only one.
class ServiceManager {
public:
    using VersionCallBack = std::function<void(std::int64_t)>;

    /// The version code of a build that has none.
    static constexpr int unknownVersion = -1;

    /// Null while no game is running.
    static ServiceManager* getInstance() { return instance; }

    explicit ServiceManager(Platform& platform);
    ~ServiceManager();
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    bool init() { return true; }

    /// Ask a store to show its rating page; true when it did.
    bool googlePlayRating();
    bool cafeBazaarRating();

    // No store that the game is published in offers these.
    void iOSRating() {}
    void gotoGamePage() {}
    void getVersionFromStore(VersionCallBack) {}
    int getCurrentVersionCode() const { return unknownVersion; }

    /// Where the Java side would hand in the store's version, on any thread.
    static void j_versionCallBack(std::int64_t version);

    /// Each does nothing while its address is not set.
    void openPrivacyPolicy();
    void openSocialPage();

    Platform& platform;
    std::unique_ptr<AdsManager> adsManager;
    std::unique_ptr<AnalysisManager> analysisManager;
    /// Empty unless the developer screen signs in.
    std::unique_ptr<GPGManager> gpgManager;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<SQLManager> sqlManager;
    std::unique_ptr<JsonReader> jsonReader;

    static inline VersionCallBack _versionCallBack;

private:
    static inline ServiceManager* instance = nullptr;
};

} // namespace torvane
