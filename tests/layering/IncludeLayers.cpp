// Reads the includes of every source file under SRC and checks them against the layer tables of
// the architecture document (rows "| N | `folder/` ... |": engine folders by their name under
// src/engine/, game folders as `src/folder/`):
//   - a folder includes only from its own layer and the ones below it (so the engine, the lowest
//     layers, includes no game code);
//   - the engine's folders include each other in no circle;
//   - SDL's and Box2D's headers are included only inside src/engine/;
//   - every folder of SRC is in a table.
// Prints each fault and exits 1 if there is any.
//
//   include_layers SRC ARCHITECTURE_MD

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "engine/ui" for src/engine/ui/..., "core" for src/core/...; empty for a file directly in src.
std::string FolderOf(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        parts.push_back(part);
    if (parts.size() < 2) return "";
    if (parts[0] == "engine") return parts.size() < 3 ? "" : "engine/" + parts[1];
    return parts[0];
}

std::map<std::string, int> ReadLayers(const fs::path& doc) {
    std::map<std::string, int> layers;
    std::ifstream in(doc);
    const std::regex row(R"(^\|\s*(\d+)\s*\|([^|]*)\|)");
    const std::regex name("`([a-z0-9_/]+)/`");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        const int layer = std::stoi(m[1]);
        const std::string cell = m[2];
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator();
             ++it) {
            std::string folder = (*it)[1];
            folder = folder.starts_with("src/") ? folder.substr(4) : "engine/" + folder;
            layers[folder] = layer;
        }
    }
    return layers;
}

bool IsEngine(const std::string& folder) {
    return folder.starts_with("engine/");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: include_layers SRC ARCHITECTURE_MD\n";
        return 2;
    }
    const fs::path src = argv[1];
    const std::map<std::string, int> layers = ReadLayers(argv[2]);
    if (layers.empty()) {
        std::cerr << "no layer table in " << argv[2] << "\n";
        return 2;
    }
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::regex angled(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> engineEdges;
    std::size_t files = 0, includes = 0;

    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());

    for (const fs::path& file : sources) {
        ++files;
        const std::string path = fs::relative(file, src).generic_string();
        const std::string from = FolderOf(path);
        if (!layers.contains(from)) {
            faults.push_back(path + ": its folder '" + from + "' is in no layer table");
            continue;
        }
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string at = path + ":" + std::to_string(number) + ": ";
            std::smatch m;
            if (std::regex_search(line, m, angled)) {
                const std::string header = m[1];
                const bool library = header.starts_with("SDL") || header.starts_with("box2d/");
                if (library && !IsEngine(from)) faults.push_back(at + "<" + header + "> outside src/engine/");
                continue;
            }
            if (!std::regex_search(line, m, quoted)) continue;
            ++includes;
            const std::string to = FolderOf(m[1]);
            if (to == from) continue;
            if (!layers.contains(to)) {
                faults.push_back(at + "\"" + m[1].str() + "\" is in no layer table");
                continue;
            }
            if (layers.at(to) > layers.at(from))
                faults.push_back(at + "\"" + m[1].str() + "\" runs upward: " + from + " (layer " +
                                 std::to_string(layers.at(from)) + ") includes " + to + " (layer " +
                                 std::to_string(layers.at(to)) + ")");
            if (IsEngine(from) && IsEngine(to)) engineEdges[from].insert(to);
        }
    }

    // A circle among the engine's folders (within one layer, since the check above holds the rest).
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> trail;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        trail.push_back(folder);
        for (const std::string& next : engineEdges[folder]) {
            if (state[next] == 1) {
                std::string circle;
                for (auto it = std::find(trail.begin(), trail.end(), next); it != trail.end(); ++it)
                    circle += *it + " -> ";
                faults.push_back("engine folders include each other in a circle: " + circle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        trail.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, layer] : layers)
        if (IsEngine(folder) && state[folder] == 0) visit(folder);

    for (const std::string& fault : faults)
        std::cout << fault << "\n";
    std::cout << files << " files, " << includes << " includes of the project's own headers, "
              << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
