// The scriptable advert SDK of the tests.
#include "game/ads/FakeAdsSdk.h"

namespace ads_test {

namespace {
// Stands in for the advert SDK: setters, cache and show requests are written down as text,
// questions are answered from fields the test fills in, and callbacks go out when the test asks
// for them. One mutex guards the call list, the key and the four listener lists. Listeners are
// called from a copy of their list with the mutex released, so a handler may call back into the
// SDK. A kind appears in the text as its number, so showing a rewarded video gives "Show:2".
std::string Code(AdKind kind) { return std::to_string(static_cast<int>(kind)); }
}  // namespace

std::vector<std::string> FakeAdsSdk::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::string FakeAdsSdk::LastAppKey() const {
    std::lock_guard lock(_mutex);
    return _appKey;
}

// Takes the mutex itself, and std::mutex is not recursive, so a method must call this before
// taking its own lock.
void FakeAdsSdk::Record(std::string call) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

// The argument is a reference to a member list, so it is read under the lock, not when the call is
// made. A listener removed during a round of callbacks is still called from the copy.
template <class L>
std::vector<L*> FakeAdsSdk::Copy(const std::vector<L*>& list) const {
    std::lock_guard lock(_mutex);
    return list;
}

void FakeAdsSdk::SetLogLevel(AdsLogLevel level) { Record("SetLogLevel:" + std::to_string(static_cast<int>(level))); }
void FakeAdsSdk::SetLocationTracking(bool enabled) { Record(std::string("SetLocationTracking:") + (enabled ? "on" : "off")); }
void FakeAdsSdk::SetMuteVideosIfCallsMuted(bool enabled) { Record(std::string("SetMuteVideosIfCallsMuted:") + (enabled ? "on" : "off")); }
void FakeAdsSdk::SetChildDirectedTreatment(bool enabled) { Record(std::string("SetChildDirectedTreatment:") + (enabled ? "on" : "off")); }

void FakeAdsSdk::AddBannerCallbacks(IBannerAdListener* l) {
    Record("AddBannerCallbacks");
    std::lock_guard lock(_mutex);
    _banner.push_back(l);
}
void FakeAdsSdk::AddInterstitialCallbacks(IInterstitialAdListener* l) {
    Record("AddInterstitialCallbacks");
    std::lock_guard lock(_mutex);
    _interstitial.push_back(l);
}
void FakeAdsSdk::AddRewardedVideoCallbacks(IRewardedVideoAdListener* l) {
    Record("AddRewardedVideoCallbacks");
    std::lock_guard lock(_mutex);
    _rewarded.push_back(l);
}
void FakeAdsSdk::AddInitializationCallbacks(IAdsInitializationListener* l) {
    Record("AddInitializationCallbacks");
    std::lock_guard lock(_mutex);
    _init.push_back(l);
}
void FakeAdsSdk::RemoveCallbacks(const void* listener) {
    std::lock_guard lock(_mutex);
    auto erase = [listener](auto& list) {
        // The dynamic_cast to const void* gives the address of the whole object. An object with
        // several listener bases has a different pointer in each list, yet all of them match the
        // one address passed in. It needs a living object, so remove a listener before destroying
        // it.
        std::erase_if(list, [listener](auto* l) { return dynamic_cast<const void*>(l) == listener; });
    };
    erase(_banner);
    erase(_interstitial);
    erase(_rewarded);
    erase(_init);
}

void FakeAdsSdk::Initialize(const std::string& appKey, AdKinds kinds) {
    // Kinds are joined as bits: interstitial 1 and rewarded 2 are recorded as "Initialize:3".
    Record("Initialize:" + std::to_string(kinds));
    std::lock_guard lock(_mutex);
    _appKey = appKey;
}

bool FakeAdsSdk::IsLoaded(AdKind kind) {
    std::lock_guard lock(_mutex);
    return Loaded.contains(kind);
}
// Looks at the placement alone; whether an advert is loaded is a separate question to IsLoaded.
bool FakeAdsSdk::CanShow(AdKind, const std::string& placement) {
    std::lock_guard lock(_mutex);
    return !Refused.contains(placement);
}
bool FakeAdsSdk::IsPrecache(AdKind) { return Precache; }
bool FakeAdsSdk::IsAutoCacheEnabled(AdKind kind) { return !AutoCacheOff.contains(kind); }
void FakeAdsSdk::Cache(AdKind kind) { Record("Cache:" + Code(kind)); }
bool FakeAdsSdk::Show(AdKind kind) {
    // Succeeds whatever Loaded and Refused say, so a call missing from the record was held back by
    // the code under test.
    Record("Show:" + Code(kind));
    return true;
}
bool FakeAdsSdk::Show(AdKind kind, const std::string& placement) {
    Record("Show:" + Code(kind) + ":" + placement);
    return true;
}
void FakeAdsSdk::HideBanner() { Record("HideBanner"); }
double FakeAdsSdk::GetPredictedEcpm(AdKind) { return Ecpm; }
std::vector<std::string> FakeAdsSdk::GetNetworks(AdKind kind) {
    return kind == AdKind::RewardedVideo ? std::vector<std::string>{"fake_rv_a", "fake_rv_b"} : std::vector<std::string>{"fake_inter"};
}
std::string FakeAdsSdk::GetNativeSdkVersion() { return "fake-9.9"; }
std::string FakeAdsSdk::GetPluginVersion() { return "fake-plugin-1"; }

void FakeAdsSdk::RewardedShown() {
    for (auto* l : Copy(_rewarded)) l->OnRewardedVideoShown();
}
void FakeAdsSdk::RewardedFinished(double amount, const std::string& currency) {
    for (auto* l : Copy(_rewarded)) l->OnRewardedVideoFinished(amount, currency);
}
void FakeAdsSdk::RewardedClosed(bool finished) {
    for (auto* l : Copy(_rewarded)) l->OnRewardedVideoClosed(finished);
}
void FakeAdsSdk::RewardedLoaded(bool isPrecache) {
    for (auto* l : Copy(_rewarded)) l->OnRewardedVideoLoaded(isPrecache);
}
void FakeAdsSdk::InterstitialShown() {
    for (auto* l : Copy(_interstitial)) l->OnInterstitialShown();
}
void FakeAdsSdk::InterstitialClosed() {
    for (auto* l : Copy(_interstitial)) l->OnInterstitialClosed();
}
void FakeAdsSdk::InterstitialLoaded(bool isPrecache) {
    for (auto* l : Copy(_interstitial)) l->OnInterstitialLoaded(isPrecache);
}
void FakeAdsSdk::BannerLoaded(bool isPrecache) {
    for (auto* l : Copy(_banner)) l->OnBannerLoaded(isPrecache);
}
void FakeAdsSdk::InitializationFinished(const std::optional<std::vector<std::string>>& errors) {
    for (auto* l : Copy(_init)) l->OnInitializationFinished(errors);
}

void FakeAdsSdk::OnOtherThread(const std::function<void()>& fn) {
    std::thread thread(fn);
    // Joining first lets the test check the effects of fn on the next line.
    thread.join();
}

}  // namespace ads_test
