// The colour a graphic is drawn in.
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::DrawColor() const {
    return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b, _color.a * _stateTint.a};
}

}  // namespace engine
