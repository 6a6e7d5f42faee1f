#pragma once

#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

#include <functional>
#include <string>

namespace Kestrune::Internal {

/// Lets a plug-in send its messages to a scene object.
class Listener final : public Component {
public:
    void Init(std::function<void(const std::string&)> onReceived) { _onReceived = std::move(onReceived); }

    void Notify(const std::string& message) const {
        if (_onReceived && !Trim(message).empty())
            _onReceived(message);
    }

private:
    std::function<void(const std::string&)> _onReceived;
};

} // namespace Kestrune::Internal
