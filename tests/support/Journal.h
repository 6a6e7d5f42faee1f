#pragma once

#include "engine/core/Engine.h"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace support {

/// One service's events in analytics.jsonl, each as its name and its parameters: `level_end {"level":3}`.
inline std::vector<std::string> JournalEvents(std::string_view service = "analytics") {
    std::vector<std::string> events;
    std::ifstream file(engine::DataDir() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto entry = nlohmann::ordered_json::parse(line);
        if (entry.at("service") == service)
            events.push_back(entry.at("event").get<std::string>() + " " + entry.at("parameters").dump());
    }
    return events;
}

} // namespace support
