// The trigger volume in front of a gated tube: a carriage entering it opens that tube's gate.
#pragma once

#include "engine/Component.h"

class TubeWithGateView;

class TubeWithGatePointView : public engine::Component {
public:
    // The tag of the volume's object.
    static constexpr const char* Tag = "TubeWithGatePoint";

    TubeWithGateView* CurrentTubeWithGateView = nullptr;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
