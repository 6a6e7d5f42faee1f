#include "framework/BlockDialog.h"

#include "engine/Scene.h"

namespace Kestrune {

BlockDialog& BlockDialog::Show() {
    return *Instantiate(Resources::Load<Prefab>(PrefabPath)).Get<BlockDialog>();
}

void BlockDialog::Hide() {
    Object().Destroy();
}

} // namespace Kestrune
