// The mediation ad manager: SDK settings and handlers at Init, show rules, caching, and the callbacks
// that mute the game, raise the rewarded events and report analytics.
#include "Ads/MediationAdManager.h"

#include <sstream>

#include "Ads/AdsSettings.h"
#include "Ads/IAdsSdk.h"
#include "Analytics/GameAnalytics.h"
#include "engine/Log.h"

namespace {

// Puts a comma and space before an item only once the text has content, so {"a", "b"} gives "a,
// b", an empty list gives an empty string, and a leading empty item adds no separator.
std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void Log(const std::string& line) { engine::Log::Info("Ads: " + line); }

}  // namespace

// An empty path is swapped for the default here, but the file itself is not read until Init.
MediationAdManager::MediationAdManager(IAdsSdk& sdk, std::string settingsPath, GameTimeSource gameTime, SleepFor sleepFor)
    : AdManager(std::move(gameTime), std::move(sleepFor)),
      _sdk(sdk),
      _settingsPath(settingsPath.empty() ? AdsSettings::DefaultSettingsPath() : std::move(settingsPath)) {}

// The flag is set only by Init, so a manager destroyed before Init makes no call on the SDK.
MediationAdManager::~MediationAdManager() {
    if (_handlersAdded) _sdk.RemoveCallbacks(this);
}

void MediationAdManager::Init() {
    AdManager::Init();
    // A true value set before Init is lost here, so the simulation has to be switched on
    // afterwards.
    testMode = false;

    _sdk.SetLogLevel(AdsLogLevel::None);
    _sdk.SetLocationTracking(false);
    _sdk.SetMuteVideosIfCallsMuted(true);
    _sdk.SetChildDirectedTreatment(false);

    // Handlers go in before Initialize because the initialisation report and the first load
    // results may arrive on another thread as soon as it starts.
    _sdk.AddBannerCallbacks(this);
    _sdk.AddInterstitialCallbacks(this);
    _sdk.AddRewardedVideoCallbacks(this);
    _sdk.AddInitializationCallbacks(this);
    _handlersAdded = true;

    // A missing or malformed key has been warned about; the SDK then refuses and nothing loads.
    _appKey = AdsSettings::ReadAppKey(_settingsPath).value_or(std::string());
    _sdk.Initialize(_appKey, AdKind::Interstitial | AdKind::RewardedVideo);
}

void MediationAdManager::ShowBanner() {
    Log("Banner: on");
    _sdk.Show(AdKind::Banner);
}

void MediationAdManager::HideBanner() {
    Log("Banner: off");
    _sdk.HideBanner();
}

// Returns silently, with no analytics and no stored placement, unless an advert is loaded, the
// placement is allowed and the advert is not a precache one.
void MediationAdManager::ShowInterstitial(const std::string& placement) {
    if (!_sdk.IsLoaded(AdKind::Interstitial) || !_sdk.CanShow(AdKind::Interstitial, placement) ||
        _sdk.IsPrecache(AdKind::Interstitial))
        return;
    // Reported before Show, so the start precedes the end that the closing callback reports.
    GameAnalytics::OnInterstitialStart(placement);
    {
        // The placement is stored before Show because the closing callback reads it, and the lock
        // ends with this block so that a callback raised during Show can take the same mutex.
        std::lock_guard lock(_placementMutex);
        _lastInterPlacement = placement;
    }
    _sdk.Show(AdKind::Interstitial, placement);
}

void MediationAdManager::ShowRewardedVideo(const std::string& placement) {
    // The simulated path leaves before the placement is stored, so LastRVPlacement keeps its
    // earlier value.
    if (testMode) {
        AdManager::ShowRewardedVideo(placement);
        return;
    }
    // Unlike the interstitial, a precache rewarded video is accepted.
    if (!IsRewardedVideoLoaded() || !_sdk.CanShow(AdKind::RewardedVideo, placement)) return;
    GameAnalytics::OnRewardedStart(placement);
    {
        std::lock_guard lock(_placementMutex);
        _lastRVPlacement = placement;
    }
    _sdk.Show(AdKind::RewardedVideo, placement);
}

bool MediationAdManager::IsRewardedVideoLoaded() { return testMode || _sdk.IsLoaded(AdKind::RewardedVideo); }

void MediationAdManager::LoadInter() { CacheAdKind(AdKind::Interstitial); }
void MediationAdManager::LoadRewardedVideo() { CacheAdKind(AdKind::RewardedVideo); }

// The switch picks the log text and filters the kinds: the interstitial and rewarded cases go on
// to the SDK checks, the others return.
void MediationAdManager::CacheAdKind(AdKind kind) {
    const char* message = nullptr;
    switch (kind) {
        case AdKind::Interstitial: message = "Trigger Inter caching"; break;
        case AdKind::RewardedVideo: message = "Trigger RV caching"; break;
        case AdKind::Banner:
        case AdKind::Mrec:
        case AdKind::None: return;
        default: Log("no ad kind has the code " + std::to_string(static_cast<int>(kind))); return;
    }
    if (_sdk.IsLoaded(kind)) return;
    // With automatic caching on, loading is left to the SDK; the message is logged only when a
    // request is really made.
    if (!_sdk.IsAutoCacheEnabled(kind)) {
        Log(message);
        _sdk.Cache(kind);
    }
}

// Returns a copy made under the lock, since a reference could be read while another thread stores
// the next placement.
std::string MediationAdManager::LastInterPlacement() const {
    std::lock_guard lock(_placementMutex);
    return _lastInterPlacement;
}

std::string MediationAdManager::LastRVPlacement() const {
    std::lock_guard lock(_placementMutex);
    return _lastRVPlacement;
}

// Calls back into the SDK from inside its own callback, which relies on the SDK not holding its
// state lock while listeners run.
void MediationAdManager::OnBannerLoaded(bool isPrecache) {
    Log("Banner loaded, precache: " + std::string(isPrecache ? "true" : "false") +
        ", predicted eCPM: " + Number(_sdk.GetPredictedEcpm(AdKind::Banner)));
}
void MediationAdManager::OnBannerFailedToLoad() { Log("Banner failed to load"); }
void MediationAdManager::OnBannerShown() { Log("Banner shown"); }
void MediationAdManager::OnBannerShowFailed() { Log("Banner show failed"); }
void MediationAdManager::OnBannerClicked() { Log("Banner clicked"); }
void MediationAdManager::OnBannerExpired() { Log("Banner expired"); }

void MediationAdManager::OnInterstitialLoaded(bool isPrecache) {
    Log("Interstitial loaded, precache: " + std::string(isPrecache ? "true" : "false") +
        ", predicted eCPM: " + Number(_sdk.GetPredictedEcpm(AdKind::Interstitial)));
}
void MediationAdManager::OnInterstitialFailedToLoad() { Log("Interstitial failed to load"); }
// Muting waits for this callback rather than the show request, so a failed show leaves the sound
// alone; the closed callback undoes it.
void MediationAdManager::OnInterstitialShown() {
    Log("Interstitial shown");
    MuteSounds();
}
void MediationAdManager::OnInterstitialShowFailed() { Log("Interstitial show failed"); }
void MediationAdManager::OnInterstitialClosed() {
    Log("Interstitial closed");
    TurnBackSounds();
    GameAnalytics::OnInterstitialEnd(LastInterPlacement());
}
void MediationAdManager::OnInterstitialClicked() { Log("Interstitial clicked"); }
void MediationAdManager::OnInterstitialExpired() { Log("Interstitial expired"); }

void MediationAdManager::OnRewardedVideoLoaded(bool isPrecache) {
    Log("Rewarded video loaded, precache: " + std::string(isPrecache ? "true" : "false") +
        ", predicted eCPM: " + Number(_sdk.GetPredictedEcpm(AdKind::RewardedVideo)));
}
void MediationAdManager::OnRewardedVideoFailedToLoad() { Log("Rewarded video failed to load"); }
void MediationAdManager::OnRewardedVideoShown() {
    Log("Rewarded video shown");
    MuteSounds();
}
void MediationAdManager::OnRewardedVideoShowFailed() { Log("Rewarded video show failed"); }
// The reward is announced here, not on closing. Subscribers get no arguments: the amount and
// currency reach only the log. Sound stays muted until the closed callback.
void MediationAdManager::OnRewardedVideoFinished(double amount, const std::string& currency) {
    Log("Rewarded video finished, amount: " + Number(amount) + ", currency: " + currency);
    onRewardedVideoRewardedEventCallback.Invoke();
    GameAnalytics::OnRewardedEnd(LastRVPlacement());
}
// Runs the closed event whether or not the video was finished, so a subscriber cannot tell from it
// that a reward is due. Sound is restored before subscribers run.
void MediationAdManager::OnRewardedVideoClosed(bool finished) {
    Log("Rewarded video closed, finished: " + std::string(finished ? "true" : "false"));
    TurnBackSounds();
    onRewardedVideoClosedCallback.Invoke();
}
void MediationAdManager::OnRewardedVideoClicked() { Log("Rewarded video clicked"); }
void MediationAdManager::OnRewardedVideoExpired() { Log("Rewarded video expired"); }

void MediationAdManager::OnInitializationFinished(const std::optional<std::vector<std::string>>& errors) {
    // No error list prints "N/A", while a list that is present but empty prints nothing after the
    // colon.
    Log("SDK initialised, errors: " + (errors ? Join(*errors) : std::string("N/A")));
    Log("native SDK version: " + _sdk.GetNativeSdkVersion());
    Log("rewarded video networks: " + Join(_sdk.GetNetworks(AdKind::RewardedVideo)));
    Log("interstitial networks: " + Join(_sdk.GetNetworks(AdKind::Interstitial)));
}
