// The dummy ad manager: log lines, and a rewarded video simulated on a thread of its own.
#include "Ads/AdManager.h"

#include "Analytics/GameAnalytics.h"
#include "engine/Log.h"

// Advert calls here only write log lines, except ShowRewardedVideo, which starts a thread that
// plays out one whole video. That thread mutes the game, raises the reward event, restores the
// sound and raises the closed event, with a sleep before the reward and another before the sound
// returns. Both events are static, so handlers hear the videos of every AdManager, on the worker
// thread.
AdEvent AdManager::onRewardedVideoClosedCallback;
AdEvent AdManager::onRewardedVideoRewardedEventCallback;

namespace {

// Time counts from the first call, not from process start, because the static is set then; the
// first result is therefore about zero.
float SecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

AdManager::AdManager(GameTimeSource gameTime, SleepFor sleepFor)
    : _gameTime(gameTime ? std::move(gameTime) : GameTimeSource(SecondsSinceStart)),
      _sleepFor(sleepFor ? std::move(sleepFor) : SleepFor([](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); })) {}

// The workers use this object through their captured pointer, so each one must end before the
// members go; with real sleeps this can take about two seconds.
AdManager::~AdManager() {
    for (std::thread& t : _earlierTestThreads) t.join();
    if (_testThread.joinable()) _testThread.join();
}

void AdManager::TraceDummyMessage(const std::string& memberName) const { engine::Log::Info("Dummy AdManager: " + memberName); }

void AdManager::Init() { _lastAdTime = 0.0f; }
void AdManager::ShowBanner() { TraceDummyMessage("ShowBanner"); }
void AdManager::HideBanner() { TraceDummyMessage("HideBanner"); }
void AdManager::ShowInterstitial(const std::string&) { TraceDummyMessage("ShowInterstitial"); }
void AdManager::LoadInter() { TraceDummyMessage("LoadInter"); }
void AdManager::LoadRewardedVideo() { TraceDummyMessage("LoadRewardedVideo"); }

bool AdManager::IsRewardedVideoLoaded() {
    TraceDummyMessage("IsRewardedVideoLoaded");
    return true;
}

void AdManager::ShowRewardedVideo(const std::string& placement) {
    TraceDummyMessage("ShowRewardedVideo");
    if (!IsRewardedVideoLoaded()) return;
    GameAnalytics::OnRewardedStart(placement);
    // A thread object still running must not be overwritten (that ends the process); keep it to join.
    if (_testThread.joinable()) _earlierTestThreads.push_back(std::move(_testThread));
    // The placement is copied into the any, so the worker does not depend on the caller's string.
    _testThread = std::thread([this, data = std::any(placement)] { TestRewardedVideo(data); });
}

// With the real sleep the reward comes at about 1000 ms and the close at about 2000 ms.
void AdManager::TestRewardedVideo(const std::any& data) {
    engine::Log::Info("Rewarded Video test started");
    MuteSounds();  // guarded: an unset callback must not end the worker thread
    _sleepFor(std::chrono::milliseconds(1000));
    onRewardedVideoRewardedEventCallback.Invoke();
    // The pointer form of any_cast gives null for another type instead of throwing, and the
    // placement is then reported as empty.
    const std::string* placement = std::any_cast<std::string>(&data);
    GameAnalytics::OnRewardedEnd(placement ? *placement : std::string());
    _sleepFor(std::chrono::milliseconds(1000));
    TurnBackSounds();
    onRewardedVideoClosedCallback.Invoke();
    engine::Log::Info("Rewarded Video test finished");
}

void AdManager::MuteSounds() {
    if (toggleMute) toggleMute(false);
}

void AdManager::TurnBackSounds() {
    if (toggleMute) toggleMute(true);
}

float AdManager::GetTimeSinceLastAd() const { return _gameTime() - _lastAdTime; }

void AdManager::OnApplicationPause(bool) {}
void AdManager::PauseOnVideo(bool) {}
std::string AdManager::GetVersionString() { return {}; }
