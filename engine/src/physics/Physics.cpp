// The physics world: trigger pairs found by sweeping bounds along x, then exact overlap tests; raycasts.
#include "engine/Physics.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "physics/Shapes.h"

namespace engine {

namespace {

std::uint64_t PairKey(unsigned a, unsigned b) {
    return a < b ? (static_cast<std::uint64_t>(a) << 32) | b : (static_cast<std::uint64_t>(b) << 32) | a;
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Register(Collider& collider) {
    if (collider._physicsSerial != 0) return;
    collider._physicsSerial = _nextSerial++;
    _colliders.push_back(&collider);
    _bodiesDirty = true;
}

void Physics::Unregister(Collider& collider) {
    if (collider._physicsSerial == 0) return;
    const unsigned serial = collider._physicsSerial;
    collider._physicsSerial = 0;
    const auto it = std::find(_colliders.begin(), _colliders.end(), &collider);
    if (it != _colliders.end()) {
        *it = _colliders.back();
        _colliders.pop_back();
    }
    // Its pairs end quietly: a switched-off volume sends no Exit.
    std::erase_if(_touching, [serial](const Pair& p) {
        return static_cast<unsigned>(p.Key >> 32) == serial || static_cast<unsigned>(p.Key & 0xffffffffu) == serial;
    });
    _bodiesDirty = true;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
    return shapes::Overlap(shapes::Place(a), shapes::Place(b));
}

void Physics::Send(Report report, Collider& self, Collider& other) {
    const auto deliver = [&](engine::GameObject& object) {
        const auto& components = object.Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components[i].get());
            if (b == nullptr || !b->IsLive()) continue;
            switch (report) {
                case Report::Enter: b->OnTriggerEnter(other); break;
                case Report::Stay: b->OnTriggerStay(other); break;
                case Report::Exit: b->OnTriggerExit(other); break;
            }
            if (other._physicsSerial == 0 && report != Report::Exit) return;
        }
    };
    engine::GameObject& own = self.GameObject();
    deliver(own);
    if (Rigidbody* body = self.AttachedRigidbody(); body != nullptr && &body->GameObject() != &own)
        deliver(body->GameObject());
}

void Physics::Step() {
    const std::size_t n = _colliders.size();
    if (_bodiesDirty) {
        _bodiesDirty = false;
        _bodyOf.resize(n);
        for (std::size_t i = 0; i < n; ++i) _bodyOf[i] = _colliders[i]->AttachedRigidbody();
    }

    _shapes.resize(n);
    _sweep.clear();
    for (std::size_t i = 0; i < n; ++i) {
        _shapes[i] = shapes::Place(*_colliders[i]);
        _sweep.push_back({static_cast<int>(i), _shapes[i].BoundsMin.x, _shapes[i].BoundsMax.x});
    }
    std::sort(_sweep.begin(), _sweep.end(), [](const Entry& a, const Entry& b) { return a.MinX < b.MinX; });

    _current.clear();
    for (std::size_t s = 0; s < _sweep.size(); ++s) {
        const int i = _sweep[s].Index;
        Collider* a = _colliders[i];
        const shapes::WorldShape& sa = _shapes[i];
        for (std::size_t u = s + 1; u < _sweep.size() && _sweep[u].MinX <= _sweep[s].MaxX; ++u) {
            const int j = _sweep[u].Index;
            Collider* b = _colliders[j];
            if (!a->IsTrigger && !b->IsTrigger) continue;
            Rigidbody* ba = _bodyOf[i];
            Rigidbody* bb = _bodyOf[j];
            if (ba == nullptr && bb == nullptr) continue;
            if (ba == bb || &a->GameObject() == &b->GameObject()) continue;
            const shapes::WorldShape& sb = _shapes[j];
            if (sa.BoundsMin.y > sb.BoundsMax.y || sb.BoundsMin.y > sa.BoundsMax.y || sa.BoundsMin.z > sb.BoundsMax.z ||
                sb.BoundsMin.z > sa.BoundsMax.z)
                continue;
            if (!shapes::Overlap(sa, sb)) continue;
            const bool aFirst = a->_physicsSerial < b->_physicsSerial;
            _current.push_back({PairKey(a->_physicsSerial, b->_physicsSerial), aFirst ? a : b, aFirst ? b : a});
        }
    }
    std::sort(_current.begin(), _current.end());

    // Merge the sorted lists: new pairs enter, kept pairs stay, missing pairs exit.
    _reports.clear();
    std::size_t p = 0;
    std::size_t c = 0;
    while (p < _touching.size() || c < _current.size()) {
        if (c == _current.size() || (p < _touching.size() && _touching[p].Key < _current[c].Key)) {
            _reports.push_back({_touching[p], Report::Exit});
            ++p;
        } else if (p == _touching.size() || _current[c].Key < _touching[p].Key) {
            _reports.push_back({_current[c], Report::Enter});
            ++c;
        } else {
            _reports.push_back({_current[c], Report::Stay});
            ++p;
            ++c;
        }
    }
    _touching.swap(_current);

    // A handler may switch colliders off: each report checks both are still the ones it was for.
    for (const Reported& r : _reports) {
        const auto stillThere = [&] {
            const std::uint64_t key = PairKey(r.What.A->_physicsSerial, r.What.B->_physicsSerial);
            return r.What.A->_physicsSerial != 0 && r.What.B->_physicsSerial != 0 && key == r.What.Key;
        };
        if (!stillThere()) continue;
        Send(r.Kind, *r.What.A, *r.What.B);
        if (!stillThere()) continue;
        Send(r.Kind, *r.What.B, *r.What.A);
    }
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    for (Collider* c : _colliders) {
        if (!includeTriggers && c->IsTrigger) continue;
        if (auto hit = shapes::Raycast(shapes::Place(*c), ray, maxDistance)) {
            hit->HitCollider = c;
            hits.push_back(*hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, bool includeTriggers) const {
    std::optional<RaycastHit> best;
    for (Collider* c : _colliders) {
        if (!includeTriggers && c->IsTrigger) continue;
        auto hit = shapes::Raycast(shapes::Place(*c), ray, maxDistance);
        if (hit && (!best || hit->Distance < best->Distance)) {
            hit->HitCollider = c;
            best = hit;
        }
    }
    return best;
}

}  // namespace engine
