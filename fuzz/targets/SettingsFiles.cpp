// The small files read at start: the preference store, the text table and the SDK key settings.
#include "App/SecretSetting.h"
#include "FuzzTargets.h"
#include "engine/Localisation.h"
#include "engine/Prefs.h"

namespace fuzz {

void SettingsFiles(std::string_view input) {
    const std::filesystem::path file = Scratch("settings") / "settings.json";
    WriteFile(file, input);

    engine::Prefs prefs(file.string());
    prefs.SetInt("FirstTimeLaunch", 1);
    Require(prefs.Save(), "a preference store saves over any file");
    const engine::Prefs reread(file.string());
    Require(reread.GetInt("FirstTimeLaunch") == 1, "saved preferences read back");

    WriteFile(file, input);
    const engine::Localisation texts = engine::Localisation::Load(file.string());
    texts.Get("Stations/st_01", "fallback");
    ReadSecretSetting(file.string(), "AppKey", "Fuzz", "nothing follows");
}

}  // namespace fuzz
