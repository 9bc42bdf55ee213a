// The advert network of this build: adverts load and play locally, callbacks come on a worker thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Ads/IAdsSdk.h"
#include "Ads/LocalAdNetworkScript.h"

class LocalAdNetwork final : public IAdsSdk {
public:
    using Ms = std::chrono::milliseconds;

    // Real: the network's time is the steady clock. Stepped: it moves only by AdvanceTime, so
    // headless runs follow the frame clock and tests decide when each callback is due.
    enum class TimeMode { Real, Stepped };

    explicit LocalAdNetwork(LocalAdNetworkScript script = {}, TimeMode mode = TimeMode::Real);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    // 48 lowercase hexadecimal characters.
    static bool IsValidAppKey(std::string_view key);

    void SetLogLevel(AdsLogLevel level) override;
    void SetLocationTracking(bool enabled) override;
    void SetMuteVideosIfCallsMuted(bool enabled) override;
    void SetChildDirectedTreatment(bool enabled) override;

    void AddBannerCallbacks(IBannerAdListener* listener) override;
    void AddInterstitialCallbacks(IInterstitialAdListener* listener) override;
    void AddRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override;
    void AddInitializationCallbacks(IAdsInitializationListener* listener) override;
    void RemoveCallbacks(const void* listener) override;

    // A key of the wrong shape is refused: the initialisation report carries an error and nothing
    // ever loads. The key itself is kept only to be checked and never appears in any text.
    void Initialize(const std::string& appKey, AdKinds kinds) override;

    bool IsLoaded(AdKind kind) override;
    bool CanShow(AdKind kind, const std::string& placement) override;
    bool IsPrecache(AdKind kind) override;
    bool IsAutoCacheEnabled(AdKind kind) override;
    void Cache(AdKind kind) override;

    bool Show(AdKind kind) override;
    bool Show(AdKind kind, const std::string& placement) override;
    void HideBanner() override;

    double GetPredictedEcpm(AdKind kind) override;
    std::vector<std::string> GetNetworks(AdKind kind) override;
    std::string GetNativeSdkVersion() override;
    std::string GetPluginVersion() override;

    // The full-screen advert on screen, for the window's advert panel.
    struct ShowingAdvert {
        AdKind Kind = AdKind::None;
        std::string Placement;
        Ms Remaining{0};  // of the advert's length; 0 once it has ended
    };
    std::optional<ShowingAdvert> Showing();
    // The player's close button: closes the full-screen advert; before its end the reward is lost.
    void CloseAdvert();

    void SetAutoCache(AdKind kind, bool enabled);
    // Takes effect for loads and shows started afterwards.
    void SetScript(const LocalAdNetworkScript& script);

    void AdvanceTime(Ms step);  // Stepped mode only
    Ms Now();
    // Blocks until every callback due by now has been delivered (a hand-over, not a timed wait).
    void WaitIdle();

private:
    enum class LoadState { NotLoaded, Loading, Loaded, Showing };
    struct KindState {
        LoadState State = LoadState::NotLoaded;
        bool Precache = false;
        bool AutoCache = true;
    };
    struct Advert {
        std::uint64_t Id = 0;
        AdKind Kind = AdKind::None;
        std::string Placement;
        Ms ShownAt{0};
        Ms Length{0};
        bool Ended = false;
        bool Closing = false;
    };

    using Task = std::function<void()>;

    void WorkerLoop();
    Ms NowLocked() const;
    void ScheduleLocked(Ms due, Task task);
    void StartLoadLocked(AdKind kind);
    KindState* StateOf(AdKind kind);

    void FinishLoad(AdKind kind);
    void EndAdvert(std::uint64_t id);
    void CloseShowing(std::uint64_t id);
    void RaiseShowFailed(AdKind kind);
    void RaiseShown(AdKind kind);

    // Calls fn for each listener of that list with no lock but the dispatch lock held.
    template <class L, class F>
    void Raise(const std::vector<L*>& list, F fn);

    std::mutex _mutex;  // guards everything below except the listener lists
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::map<std::pair<Ms, std::uint64_t>, Task> _tasks;  // by due time, then by order scheduled
    std::uint64_t _taskSeq = 0;
    bool _busy = false;
    bool _stopping = false;
    const TimeMode _mode;
    const std::chrono::steady_clock::time_point _realStart;
    Ms _steppedNow{0};

    LocalAdNetworkScript _script;
    bool _initialized = false;
    bool _keyAccepted = false;
    AdKinds _kinds = 0;
    KindState _interstitial, _rewarded, _banner, _mrec;
    bool _bannerVisible = false;
    std::optional<Advert> _showing;
    std::uint64_t _advertSeq = 0;

    std::mutex _listenersMutex;
    std::recursive_mutex _dispatchMutex;  // held while callbacks run, so removal waits for them
    std::vector<IBannerAdListener*> _bannerListeners;
    std::vector<IInterstitialAdListener*> _interstitialListeners;
    std::vector<IRewardedVideoAdListener*> _rewardedListeners;
    std::vector<IAdsInitializationListener*> _initListeners;

    std::thread _worker;  // started last, joined first
};
