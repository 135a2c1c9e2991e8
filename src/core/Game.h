#pragma once

#include "core/AdsManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/ServiceManager.h"
#include "platform/AnalyticsKit.h"

#include <string>
#include <string_view>

// Short ways to the running game's state and services.

namespace torvane {

inline GameManager& game() {
    return *GameManager::getInstance();
}

/// The save record: `saved().coins.add(50)`.
inline SaveData& saved() {
    return game().saveData;
}

inline ServiceManager& services() {
    return *ServiceManager::getInstance();
}

inline AudioManager& sounds() {
    return *services().audioManager;
}

inline AdsManager& ads() {
    return *services().adsManager;
}

/// Plays a sound of the catalogue, and answers its audio id.
int playSound(std::string_view name);
/// Plays a track of the catalogue and makes it the `GameManager::currentMusicId`.
void playMusic(std::string_view name);
/// Sets a factor on the current track's volume: one step of a fade.
void setMusicFade(float factor);
void stopMusic();

void sendAnalytics(const std::string& eventName, const AnalyticsParameters& parameters);

} // namespace torvane
