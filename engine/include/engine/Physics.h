// Trigger reports every fixed step and raycasts against the live colliders.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Collider.h"
#include "engine/Ray.h"

namespace engine {


class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The nearest collider the ray meets within maxDistance.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool includeTriggers = true) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                       bool includeTriggers = true) const;
    // Whether two colliders' volumes overlap now.
    static bool Overlaps(const Collider& a, const Collider& b);

    // One fixed step's trigger reports: Enter for pairs that began to overlap, Stay for those still
    // overlapping, Exit for those that parted. A pair counts when one of the two is a trigger and
    // one has a rigidbody. A collider switched off or destroyed leaves its pairs with no Exit.
    void Step();

    int LiveColliderCount() const;
    // Which rigidbody a collider belongs to may have changed (a body came or went, a reparent).
    void BodiesChanged() { _bodiesDirty = true; }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Slot;  // a live collider with its rigidbody and its cached world shape
    struct Pair {
        std::uint64_t Key;  // both serials
        Collider* A;
        Collider* B;
        Rigidbody* BodyA;
        Rigidbody* BodyB;
        bool operator<(const Pair& o) const { return Key < o.Key; }
    };
    struct Entry {
        int Index;  // into _slots
        float MinX;
        float MaxX;
    };
    enum class Report { Enter, Stay, Exit };
    struct Reported {
        Pair What;
        Report Kind;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // A rigidbody going away: no pair may still point at it.
    void ForgetBody(const Rigidbody& body);
    void RefreshSlots();
    void FindTouchingPairs();
    static void Send(Report report, Collider& self, Rigidbody* selfBody, Collider& other);

    std::vector<Slot> _slots;
    std::vector<Entry> _sweep;  // slots by the low x of their bounds; nearly sorted from step to step
    std::vector<Pair> _touching;  // sorted by key
    std::vector<Pair> _current;
    std::vector<Reported> _reports;
    unsigned _nextSerial = 1;
    bool _bodiesDirty = true;
    bool _sweepDirty = true;
};

}  // namespace engine
