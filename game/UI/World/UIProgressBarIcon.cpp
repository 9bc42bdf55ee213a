// A station mark of the progress bar.
#include "UI/World/UIProgressBarIcon.h"

#include "engine/ReferenceMap.h"

void UIProgressBarIcon::RemapReferences(const engine::ReferenceMap& map) { map.Remap(FX); }
