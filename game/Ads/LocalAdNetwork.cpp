// The local advert network: a timed task queue on one worker thread plays the role of the remote side.
#include "Ads/LocalAdNetwork.h"

#include <algorithm>

#include "Ads/IAdsInitializationListener.h"
#include "Ads/IBannerAdListener.h"
#include "Ads/IInterstitialAdListener.h"
#include "Ads/IRewardedVideoAdListener.h"

// Plays an advert SDK inside the process: calls change state under _mutex and queue timed tasks,
// and one worker thread runs those tasks and calls the listeners. A kind goes from NotLoaded
// through Loading to Loaded, and a full-screen advert goes on to Showing and back to NotLoaded
// when it closes. The script supplies delays, fill, lengths and reward; time is either the real
// clock or moved by AdvanceTime. Tasks release _mutex before they raise callbacks, so a handler
// may call back into the network. The worker starts last, once the states it reads are set.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkScript script, TimeMode mode)
    : _mode(mode), _realStart(std::chrono::steady_clock::now()), _script(std::move(script)) {
    for (KindState* st : {&_interstitial, &_rewarded, &_banner, &_mrec}) st->AutoCache = _script.AutoCache;
    _worker = std::thread([this] { WorkerLoop(); });
}

// A task already running is finished before the join returns; tasks still queued are dropped
// without their callbacks.
LocalAdNetwork::~LocalAdNetwork() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so the worker cannot test the flag, miss the notification and then
        // sleep for good.
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

bool LocalAdNetwork::IsValidAppKey(std::string_view key) {
    return key.size() == 48 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Settings the local network accepts and has no use for.
void LocalAdNetwork::SetLogLevel(AdsLogLevel) {}
void LocalAdNetwork::SetLocationTracking(bool) {}
void LocalAdNetwork::SetMuteVideosIfCallsMuted(bool) {}
void LocalAdNetwork::SetChildDirectedTreatment(bool) {}

void LocalAdNetwork::AddBannerCallbacks(IBannerAdListener* listener) {
    std::lock_guard lock(_listenersMutex);
    if (listener) _bannerListeners.push_back(listener);
}

void LocalAdNetwork::AddInterstitialCallbacks(IInterstitialAdListener* listener) {
    std::lock_guard lock(_listenersMutex);
    if (listener) _interstitialListeners.push_back(listener);
}

void LocalAdNetwork::AddRewardedVideoCallbacks(IRewardedVideoAdListener* listener) {
    std::lock_guard lock(_listenersMutex);
    if (listener) _rewardedListeners.push_back(listener);
}

void LocalAdNetwork::AddInitializationCallbacks(IAdsInitializationListener* listener) {
    std::lock_guard lock(_listenersMutex);
    if (listener) _initListeners.push_back(listener);
}

// Taking _dispatchMutex first waits for a Raise in progress on another thread. Raise takes the two
// locks in the same order, which keeps the pair from deadlocking.
void LocalAdNetwork::RemoveCallbacks(const void* listener) {
    std::lock_guard dispatch(_dispatchMutex);
    std::lock_guard lock(_listenersMutex);
    // A listener object is registered through its interface pointers; compare the whole objects.
    auto erase = [listener](auto& list) {
        // The cast to const void* gives the address of the complete object, so one call removes an
        // object from every list, whichever interface it was added through. The caller must pass
        // that same address, not that of an interface part inside the object.
        std::erase_if(list, [listener](auto* l) { return dynamic_cast<const void*>(l) == listener; });
    };
    erase(_bannerListeners);
    erase(_interstitialListeners);
    erase(_rewardedListeners);
    erase(_initListeners);
}

// Calls fn for each listener while holding _dispatchMutex, which is what RemoveCallbacks waits on.
// The worker counts as busy during the calls, so a handler must not call WaitIdle: it would wait
// for itself.
template <class L, class F>
void LocalAdNetwork::Raise(const std::vector<L*>& list, F fn) {
    std::lock_guard dispatch(_dispatchMutex);
    std::vector<L*> snapshot;
    {
        // The list is copied and its lock released before the calls, so a handler may add
        // listeners; they are first called by the next Raise.
        std::lock_guard lock(_listenersMutex);
        snapshot = list;
    }
    for (L* l : snapshot) fn(*l);
}

// The first call alone decides the key and the kinds. Later calls ignore both arguments and only
// report the first outcome again, so a refused key cannot be replaced.
void LocalAdNetwork::Initialize(const std::string& appKey, AdKinds kinds) {
    std::lock_guard lock(_mutex);
    if (!_initialized) {
        _initialized = true;
        _keyAccepted = IsValidAppKey(appKey);
        _kinds = kinds;
        if (_keyAccepted) {
            for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::Banner, AdKind::Mrec}) {
                if (HasKind(kinds, kind) && StateOf(kind)->AutoCache) StartLoadLocked(kind);
            }
        }
    }
    // Every call reports, as an SDK does to the listeners of a later caller.
    const bool accepted = _keyAccepted;
    // The report is queued, so it comes from the worker and not from inside this call. In stepped
    // time with a zero LoadDelay, the loads queued above finish before it.
    ScheduleLocked(NowLocked(), [this, accepted] {
        std::optional<std::vector<std::string>> errors;
        if (!accepted) errors = std::vector<std::string>{"application key refused: 48 lowercase hexadecimal characters expected"};
        Raise(_initListeners, [&](IAdsInitializationListener& l) { l.OnInitializationFinished(errors); });
    });
}

// Gives null for None and for a mask of several kinds, so callers handed a kind from outside must
// test the result. The state it points to is guarded by _mutex.
LocalAdNetwork::KindState* LocalAdNetwork::StateOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return &_interstitial;
        case AdKind::RewardedVideo: return &_rewarded;
        case AdKind::Banner: return &_banner;
        case AdKind::Mrec: return &_mrec;
        case AdKind::None: break;
    }
    return nullptr;
}

bool LocalAdNetwork::IsLoaded(AdKind kind) {
    std::lock_guard lock(_mutex);
    const KindState* st = StateOf(kind);
    return st && st->State == LoadState::Loaded;
}

// Looks at the key, the kind and the placement, not at loading or at an advert on screen, so Show
// may still fail after a true result.
bool LocalAdNetwork::CanShow(AdKind kind, const std::string& placement) {
    std::lock_guard lock(_mutex);
    return _keyAccepted && StateOf(kind) && !_script.RefusedPlacements.contains(placement);
}

bool LocalAdNetwork::IsPrecache(AdKind kind) {
    std::lock_guard lock(_mutex);
    const KindState* st = StateOf(kind);
    return st && st->State == LoadState::Loaded && st->Precache;
}

bool LocalAdNetwork::IsAutoCacheEnabled(AdKind kind) {
    std::lock_guard lock(_mutex);
    const KindState* st = StateOf(kind);
    return st && st->AutoCache;
}

// Turning this on starts no load by itself; the flag is read by the first Initialize and whenever
// a full-screen advert closes.
void LocalAdNetwork::SetAutoCache(AdKind kind, bool enabled) {
    std::lock_guard lock(_mutex);
    if (KindState* st = StateOf(kind)) st->AutoCache = enabled;
}

// Affects what is read from now on. Tasks already queued keep their due times, and the AutoCache
// flags of the kinds keep their values; a load in progress takes Fill and Precache from the new
// script.
void LocalAdNetwork::SetScript(const LocalAdNetworkScript& script) {
    std::lock_guard lock(_mutex);
    _script = script;
}

void LocalAdNetwork::Cache(AdKind kind) {
    std::lock_guard lock(_mutex);
    if (_keyAccepted && StateOf(kind)) StartLoadLocked(kind);
}

// The caller holds _mutex and passes a kind that has a state. With the clock at 2000 ms and a
// LoadDelay of 500 ms, the load finishes at 2500 ms.
void LocalAdNetwork::StartLoadLocked(AdKind kind) {
    KindState* st = StateOf(kind);
    // Repeated requests neither queue a second load nor disturb an advert that is loaded or
    // showing.
    if (st->State != LoadState::NotLoaded) return;
    st->State = LoadState::Loading;
    ScheduleLocked(NowLocked() + _script.LoadDelay, [this, kind] { FinishLoad(kind); });
}

void LocalAdNetwork::FinishLoad(AdKind kind) {
    bool loaded = false;
    bool precache = false;
    {
        std::lock_guard lock(_mutex);
        KindState* st = StateOf(kind);
        if (st->State != LoadState::Loading) return;
        loaded = _script.Fill;
        precache = _script.Precache;
        // An unfilled load returns to NotLoaded and is not retried here; a new Cache call can
        // start another.
        st->State = loaded ? LoadState::Loaded : LoadState::NotLoaded;
        st->Precache = precache;
    }
    switch (kind) {
        case AdKind::Interstitial:
            Raise(_interstitialListeners, [&](IInterstitialAdListener& l) {
                loaded ? l.OnInterstitialLoaded(precache) : l.OnInterstitialFailedToLoad();
            });
            break;
        case AdKind::RewardedVideo:
            Raise(_rewardedListeners, [&](IRewardedVideoAdListener& l) {
                loaded ? l.OnRewardedVideoLoaded(precache) : l.OnRewardedVideoFailedToLoad();
            });
            break;
        case AdKind::Banner:
            Raise(_bannerListeners, [&](IBannerAdListener& l) { loaded ? l.OnBannerLoaded(precache) : l.OnBannerFailedToLoad(); });
            break;
        // Mrec changes state like the others but has no listener list, so nothing is raised.
        default: break;
    }
}

bool LocalAdNetwork::Show(AdKind kind) { return Show(kind, "default"); }

// The result tells at once whether the show was accepted; the shown or show-failed callback
// follows from the worker.
bool LocalAdNetwork::Show(AdKind kind, const std::string& placement) {
    std::lock_guard lock(_mutex);
    KindState* st = StateOf(kind);
    const bool fullScreen = kind == AdKind::Interstitial || kind == AdKind::RewardedVideo;
    // Only one full-screen advert may be up at a time, and it blocks the next until it is closed,
    // not merely ended. Banners are not held back by it.
    const bool can = st && _keyAccepted && st->State == LoadState::Loaded &&
                     !_script.RefusedPlacements.contains(placement) && !(fullScreen && _showing);
    if (!can) {
        // A kind without a state has no listeners to tell, so it gets only the false result.
        if (st) ScheduleLocked(NowLocked(), [this, kind] { RaiseShowFailed(kind); });
        return false;
    }
    // These kinds stay Loaded, so they can be shown again without a new load.
    if (!fullScreen) {
        _bannerVisible = true;
        ScheduleLocked(NowLocked(), [this, kind] { RaiseShown(kind); });
        return true;
    }
    st->State = LoadState::Showing;
    Advert advert;
    advert.Id = ++_advertSeq;
    advert.Kind = kind;
    advert.Placement = placement;
    advert.ShownAt = NowLocked();
    advert.Length = kind == AdKind::RewardedVideo ? _script.RewardedLength : _script.InterstitialLength;
    _showing = advert;
    // The tasks carry the number, not the advert, so one left over from a closed advert cannot
    // touch its successor.
    const std::uint64_t id = advert.Id;
    ScheduleLocked(advert.ShownAt, [this, kind] { RaiseShown(kind); });
    // Shown at 1000 ms with a Length of 5000 ms, the advert ends at 6000 ms. A CloseAt of 2000 ms
    // closes it at 3000 ms, unfinished, and the later end task finds nothing to do. If both fall
    // due together, the end runs first because it was queued first, and the video counts as
    // finished. Without CloseAt the advert stays up until CloseAdvert.
    ScheduleLocked(advert.ShownAt + advert.Length, [this, id] { EndAdvert(id); });
    if (_script.CloseAt) ScheduleLocked(advert.ShownAt + *_script.CloseAt, [this, id] { CloseShowing(id); });
    return true;
}

// The banner stays loaded and no callback is raised.
void LocalAdNetwork::HideBanner() {
    std::lock_guard lock(_mutex);
    _bannerVisible = false;
}

void LocalAdNetwork::RaiseShown(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: Raise(_interstitialListeners, [](IInterstitialAdListener& l) { l.OnInterstitialShown(); }); break;
        case AdKind::RewardedVideo: Raise(_rewardedListeners, [](IRewardedVideoAdListener& l) { l.OnRewardedVideoShown(); }); break;
        case AdKind::Banner: Raise(_bannerListeners, [](IBannerAdListener& l) { l.OnBannerShown(); }); break;
        default: break;
    }
}

void LocalAdNetwork::RaiseShowFailed(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: Raise(_interstitialListeners, [](IInterstitialAdListener& l) { l.OnInterstitialShowFailed(); }); break;
        case AdKind::RewardedVideo: Raise(_rewardedListeners, [](IRewardedVideoAdListener& l) { l.OnRewardedVideoShowFailed(); }); break;
        case AdKind::Banner: Raise(_bannerListeners, [](IBannerAdListener& l) { l.OnBannerShowFailed(); }); break;
        default: break;
    }
}

// Marks the advert as played to its end and, for a rewarded video, reports the reward. The advert
// stays on screen until CloseShowing.
void LocalAdNetwork::EndAdvert(std::uint64_t id) {
    AdKind kind = AdKind::None;
    double amount = 0;
    std::string currency;
    {
        std::lock_guard lock(_mutex);
        // Once CloseAdvert has been called the end no longer counts, even if the closing task has
        // not run yet.
        if (!_showing || _showing->Id != id || _showing->Closing) return;
        _showing->Ended = true;
        kind = _showing->Kind;
        // Copied under the lock, so SetScript cannot change the reward while listeners are being
        // told.
        amount = _script.RewardAmount;
        currency = _script.RewardCurrency;
    }
    if (kind == AdKind::RewardedVideo)
        Raise(_rewardedListeners, [&](IRewardedVideoAdListener& l) { l.OnRewardedVideoFinished(amount, currency); });
}

void LocalAdNetwork::CloseShowing(std::uint64_t id) {
    AdKind kind = AdKind::None;
    bool finished = false;
    {
        std::lock_guard lock(_mutex);
        // A scripted close and CloseAdvert may both be queued for one advert; the second to run
        // stops here.
        if (!_showing || _showing->Id != id) return;
        kind = _showing->Kind;
        finished = _showing->Ended;
        _showing.reset();
        KindState* st = StateOf(kind);
        // Must come before the reload, since StartLoadLocked does nothing unless the state is
        // NotLoaded. The closed callback still precedes the load's callback, because this task has
        // to finish before the worker takes another.
        st->State = LoadState::NotLoaded;
        if (st->AutoCache) StartLoadLocked(kind);
    }
    if (kind == AdKind::RewardedVideo)
        Raise(_rewardedListeners, [&](IRewardedVideoAdListener& l) { l.OnRewardedVideoClosed(finished); });
    else
        Raise(_interstitialListeners, [](IInterstitialAdListener& l) { l.OnInterstitialClosed(); });
}

std::optional<LocalAdNetwork::ShowingAdvert> LocalAdNetwork::Showing() {
    std::lock_guard lock(_mutex);
    if (!_showing) return std::nullopt;
    ShowingAdvert shown;
    shown.Kind = _showing->Kind;
    shown.Placement = _showing->Placement;
    // With ShownAt 1000 ms, Length 5000 ms and the clock at 4000 ms, 2000 ms remain. The clamp
    // covers the moment when the length has passed but the end task has not yet run.
    if (!_showing->Ended) shown.Remaining = std::max(Ms{0}, _showing->ShownAt + _showing->Length - NowLocked());
    return shown;
}

void LocalAdNetwork::CloseAdvert() {
    std::lock_guard lock(_mutex);
    if (!_showing || _showing->Closing) return;
    // Blocks a second close request and withholds a reward not yet earned while the closing task
    // waits its turn.
    _showing->Closing = true;
    const std::uint64_t id = _showing->Id;
    ScheduleLocked(NowLocked(), [this, id] { CloseShowing(id); });
}

double LocalAdNetwork::GetPredictedEcpm(AdKind kind) {
    std::lock_guard lock(_mutex);
    const KindState* st = StateOf(kind);
    return st && st->State == LoadState::Loaded ? _script.PredictedEcpm : 0.0;
}

// Answers for the kinds given to the first Initialize, whether or not an advert of that kind is
// loaded.
std::vector<std::string> LocalAdNetwork::GetNetworks(AdKind kind) {
    std::lock_guard lock(_mutex);
    if (!_keyAccepted || !HasKind(_kinds, kind)) return {};
    return {"local"};
}

std::string LocalAdNetwork::GetNativeSdkVersion() { return "local-1.0"; }
std::string LocalAdNetwork::GetPluginVersion() { return "1.0.0"; }

// Returns without waiting for the tasks it makes due; WaitIdle does that. Real time and steps of
// zero or less are ignored, so the clock never runs backwards.
void LocalAdNetwork::AdvanceTime(Ms step) {
    {
        std::lock_guard lock(_mutex);
        if (_mode != TimeMode::Stepped || step <= Ms{0}) return;
        // The clock jumps in one go. After a step from 0 to 5000 ms, a task due at 1000 ms already
        // sees 5000 ms, and a load it starts is timed from there.
        _steppedNow += step;
    }
    _wake.notify_all();
}

LocalAdNetwork::Ms LocalAdNetwork::Now() {
    std::lock_guard lock(_mutex);
    return NowLocked();
}

LocalAdNetwork::Ms LocalAdNetwork::NowLocked() const {
    if (_mode == TimeMode::Stepped) return _steppedNow;
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - _realStart);
}

// The caller holds _mutex. The sequence number orders tasks with the same due time as they were
// queued and keeps their keys distinct.
void LocalAdNetwork::ScheduleLocked(Ms due, Task task) {
    _tasks.emplace(std::make_pair(due, ++_taskSeq), std::move(task));
    _wake.notify_all();
}

// Idle means that no task is running and none is due; tasks due later do not count. The busy flag
// is needed because a running task has already left the queue.
void LocalAdNetwork::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _stopping || (!_busy && (_tasks.empty() || _tasks.begin()->first.first > NowLocked())); });
}

void LocalAdNetwork::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (!_tasks.empty() && _tasks.begin()->first.first <= NowLocked()) {
            Task task = std::move(_tasks.begin()->second);
            // Taken out before the lock is released, since the task may itself add to the queue.
            _tasks.erase(_tasks.begin());
            _busy = true;
            lock.unlock();
            task();
            lock.lock();
            _busy = false;
            // Goes round again before sleeping, so every due task runs, including those just
            // queued, unless the network is stopping.
            continue;
        }
        _idle.notify_all();
        // Stepped time moves only through AdvanceTime, which wakes the worker, so a timed wait is
        // of use only with the real clock. A new task also wakes it, so an earlier due time is
        // noticed, and a spurious wake merely repeats the checks.
        if (_tasks.empty() || _mode == TimeMode::Stepped)
            _wake.wait(lock);
        else
            _wake.wait_until(lock, _realStart + _tasks.begin()->first.first);
    }
    // Lets go anyone still in WaitIdle when the network stops.
    _idle.notify_all();
}
