// A button's click.
#include "engine/ui/Button.h"

namespace engine {

void Button::OnUiPointerClick(const UiPointerEvent&) { OnClick.Invoke(); }

}  // namespace engine
