// The physics world: trigger pairs found by sweeping bounds along x, then exact overlap tests; raycasts.
#include "engine/Physics.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "physics/Shapes.h"

namespace engine {

namespace {

// Tracks which trigger pairs touch and reports changes to behaviours, and answers raycasts over
// the registered colliders. Each step refreshes bodies and world shapes, sweeps the bounds along x
// to find the current pairs, merges them with the previous step's pairs into Enter, Stay and Exit
// reports, and then delivers those. Nonzero serials identify registrations, and dirty flags put
// off rebuilding until the next step. Handlers may change the world during delivery, so the lists
// are settled before the first call goes out.
std::uint64_t PairKey(unsigned a, unsigned b) {
    // The smaller serial goes in the upper half, so 7 and 3 give the same key as 3 and 7.
    return a < b ? (static_cast<std::uint64_t>(a) << 32) | b : (static_cast<std::uint64_t>(b) << 32) | a;
}

}  // namespace

// Caches what a step needs for one collider, together with the stamp and settings its shape was
// made from, so that unchanged colliders can be skipped.
struct Physics::Slot {
    Collider* Item = nullptr;
    Rigidbody* Body = nullptr;
    std::uint64_t Stamp = 0;  // the transform's placement stamp the shape was made at
    shapes::ShapeSettings Settings;
    shapes::WorldShape Shape;
    bool ShapeValid = false;
};

// Defined here because Slot is complete only in this file, and destroying the slot list needs the
// full type.
Physics::Physics() = default;
Physics::~Physics() = default;

int Physics::LiveColliderCount() const { return static_cast<int>(_slots.size()); }

void Physics::Register(Collider& collider) {
    // Serial 0 means not registered, so a second call does nothing. Registering again later hands
    // out a new serial, which lets Step recognise reports meant for the earlier registration.
    if (collider._physicsSerial != 0) return;
    collider._physicsSerial = _nextSerial++;
    Slot slot;
    slot.Item = &collider;
    _slots.push_back(slot);
    _bodiesDirty = true;
    _sweepDirty = true;
}

void Physics::Unregister(Collider& collider) {
    if (collider._physicsSerial == 0) return;
    const unsigned serial = collider._physicsSerial;
    collider._physicsSerial = 0;
    const auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.Item == &collider; });
    // Filling the gap with the last slot avoids shifting the rest but changes that slot's index,
    // so the sweep list, which stores indices, has to be rebuilt.
    if (it != _slots.end()) {
        *it = std::move(_slots.back());
        _slots.pop_back();
    }
    // Its pairs end quietly: a switched-off volume sends no Exit.
    std::erase_if(_touching, [serial](const Pair& p) {
        return static_cast<unsigned>(p.Key >> 32) == serial || static_cast<unsigned>(p.Key & 0xffffffffu) == serial;
    });
    _bodiesDirty = true;
    _sweepDirty = true;
}

void Physics::ForgetBody(const Rigidbody& body) {
    // Remembered pairs are copied into Exit reports in a later step, and Send looks at their
    // bodies, so the pointers must go now.
    for (Pair& p : _touching) {
        if (p.BodyA == &body) p.BodyA = nullptr;
        if (p.BodyB == &body) p.BodyB = nullptr;
    }
    for (Slot& slot : _slots)
        if (slot.Body == &body) slot.Body = nullptr;
    _bodiesDirty = true;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
    // Places both shapes afresh, so neither collider has to be registered and moves since the last
    // step count.
    return shapes::Overlap(shapes::Place(a), shapes::Place(b));
}

// Delivers to the collider's own object first, then to its body's object if that is a different
// one, so no object is told twice.
void Physics::Send(Report report, Collider& self, Rigidbody* selfBody, Collider& other) {
    const auto deliver = [&](engine::GameObject& object) {
        const auto& components = object.Components();
        // An index with the size read again on each pass copes with a handler that adds
        // components.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!components[i]->IsBehaviour() || !components[i]->IsLive()) continue;
            auto* b = static_cast<Behaviour*>(components[i].get());
            switch (report) {
                case Report::Enter: b->OnTriggerEnter(other); break;
                case Report::Stay: b->OnTriggerStay(other); break;
                case Report::Exit: b->OnTriggerExit(other); break;
            }
            // Serial 0 means a handler has just unregistered the other collider, so the remaining
            // behaviours here get no Enter or Stay for it.
            if (other._physicsSerial == 0 && report != Report::Exit) return;
        }
    };
    engine::GameObject& own = self.GameObject();
    deliver(own);
    if (selfBody != nullptr && selfBody->IsLive() && &selfBody->GameObject() != &own) deliver(selfBody->GameObject());
}

void Physics::RefreshSlots() {
    if (_bodiesDirty) {
        _bodiesDirty = false;
        for (Slot& slot : _slots) slot.Body = slot.Item->AttachedRigidbody();
    }
    // Only colliders that moved or were changed get their world shape made again.
    for (Slot& slot : _slots) {
        const std::uint64_t stamp = slot.Item->Transform().PlacementStamp();
        const shapes::ShapeSettings settings = shapes::SettingsOf(*slot.Item);
        // The stamp covers movement along the parent chain, while the settings cover changes to
        // the collider itself that leave the transform alone.
        if (slot.ShapeValid && slot.Stamp == stamp && slot.Settings == settings) continue;
        slot.Shape = shapes::Place(*slot.Item);
        slot.Stamp = stamp;
        slot.Settings = settings;
        slot.ShapeValid = true;
    }
    if (_sweepDirty) {
        _sweepDirty = false;
        _sweep.clear();
        for (std::size_t i = 0; i < _slots.size(); ++i) _sweep.push_back({static_cast<int>(i), 0.0f, 0.0f});
    }
    for (Entry& e : _sweep) {
        e.MinX = _slots[e.Index].Shape.BoundsMin.x;
        e.MaxX = _slots[e.Index].Shape.BoundsMax.x;
    }
    // Insertion sort: things move little between steps, so the order is nearly right already.
    for (std::size_t i = 1; i < _sweep.size(); ++i) {
        const Entry e = _sweep[i];
        std::size_t j = i;
        // The strict comparison leaves equal entries in place, and an already sorted list costs
        // one comparison per entry.
        while (j > 0 && _sweep[j - 1].MinX > e.MinX) {
            _sweep[j] = _sweep[j - 1];
            --j;
        }
        _sweep[j] = e;
    }
}

void Physics::FindTouchingPairs() {
    _current.clear();
    for (std::size_t s = 0; s < _sweep.size(); ++s) {
        const Slot& a = _slots[_sweep[s].Index];
        const float maxX = _sweep[s].MaxX;
        // Entries are sorted by MinX, so the first one that starts beyond maxX ends the search. If
        // a spans 0 to 2, a neighbour starting at 1 is tested and one starting at 3 stops the
        // loop.
        for (std::size_t u = s + 1; u < _sweep.size() && _sweep[u].MinX <= maxX; ++u) {
            const Slot& b = _slots[_sweep[u].Index];
            // A pair needs at least one trigger and at least one body, and the two colliders must
            // not share a body or an object.
            if (!a.Item->IsTrigger && !b.Item->IsTrigger) continue;
            if (a.Body == nullptr && b.Body == nullptr) continue;
            if (a.Body == b.Body || &a.Item->GameObject() == &b.Item->GameObject()) continue;
            const shapes::WorldShape& sa = a.Shape;
            const shapes::WorldShape& sb = b.Shape;
            // The sweep has settled x; comparing y and z is cheap and spares the exact test for
            // pairs that are far apart.
            if (sa.BoundsMin.y > sb.BoundsMax.y || sb.BoundsMin.y > sa.BoundsMax.y || sa.BoundsMin.z > sb.BoundsMax.z ||
                sb.BoundsMin.z > sa.BoundsMax.z)
                continue;
            if (!shapes::Overlap(sa, sb)) continue;
            // Ordering by serial keeps A and B in the same roles from step to step, whatever the
            // sweep order.
            const bool aFirst = a.Item->_physicsSerial < b.Item->_physicsSerial;
            const Slot& first = aFirst ? a : b;
            const Slot& second = aFirst ? b : a;
            _current.push_back({PairKey(first.Item->_physicsSerial, second.Item->_physicsSerial), first.Item,
                                second.Item, first.Body, second.Body});
        }
    }
    // The merge in Step depends on ascending keys.
    std::sort(_current.begin(), _current.end());
}

void Physics::Step() {
    RefreshSlots();
    FindTouchingPairs();

    // Merge the sorted lists: new pairs enter, kept pairs stay, missing pairs exit.
    _reports.clear();
    std::size_t p = 0;
    std::size_t c = 0;
    while (p < _touching.size() || c < _current.size()) {
        // With old keys 3 and 5 and new keys 5 and 8, this yields Exit for 3, Stay for 5 and Enter
        // for 8.
        if (c == _current.size() || (p < _touching.size() && _touching[p].Key < _current[c].Key)) {
            _reports.push_back({_touching[p], Report::Exit});
            ++p;
        } else if (p == _touching.size() || _current[c].Key < _touching[p].Key) {
            _reports.push_back({_current[c], Report::Enter});
            ++c;
        } else {
            // Takes the new pair rather than the old one, since its body pointers come from this
            // step.
            _reports.push_back({_current[c], Report::Stay});
            ++p;
            ++c;
        }
    }
    // Swapped before delivery so that a handler switching off a collider removes its pairs from
    // the list the next step will compare against.
    _touching.swap(_current);

    // A handler may switch colliders off: each report checks both are still the ones it was for.
    for (const Reported& r : _reports) {
        // Comparing the key as well as testing for zero catches a collider that was switched off
        // and on again, as it then has a new serial.
        const auto stillThere = [&] {
            return r.What.A->_physicsSerial != 0 && r.What.B->_physicsSerial != 0 &&
                   PairKey(r.What.A->_physicsSerial, r.What.B->_physicsSerial) == r.What.Key;
        };
        if (!stillThere()) continue;
        Send(r.Kind, *r.What.A, r.What.BodyA, *r.What.B);
        // Checked again because the first delivery may have switched off either collider.
        if (!stillThere()) continue;
        Send(r.Kind, *r.What.B, r.What.BodyB, *r.What.A);
    }
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    for (const Slot& slot : _slots) {
        Collider* c = slot.Item;
        if (!includeTriggers && c->IsTrigger) continue;
        // Places the shape anew instead of using the cached one, so the ray meets colliders where
        // they are now, not where the last step saw them.
        if (auto hit = shapes::Raycast(shapes::Place(*c), ray, maxDistance)) {
            hit->HitCollider = c;
            hits.push_back(*hit);
        }
    }
    // Nearest first; hits at equal distance come in no fixed order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, bool includeTriggers) const {
    std::optional<RaycastHit> best;
    for (const Slot& slot : _slots) {
        Collider* c = slot.Item;
        if (!includeTriggers && c->IsTrigger) continue;
        auto hit = shapes::Raycast(shapes::Place(*c), ray, maxDistance);
        // The strict comparison keeps the earlier slot when two hits are equally far.
        if (hit && (!best || hit->Distance < best->Distance)) {
            hit->HitCollider = c;
            best = hit;
        }
    }
    return best;
}

}  // namespace engine
