#include "client/core/settings/LayerManager.h"

#include "engine/scene/Layers.h"

namespace lumora {

int LayerManager::GetLayerMask(const std::vector<std::string>& names) {
    std::vector<int> layers;
    for (const std::string& name : names) layers.push_back(LookUp(name));
    return GetLayerMask(layers);
}

int LayerManager::GetLayerMask(const std::vector<int>& layers) {
    unsigned mask = 0;
    for (const int layer : layers) mask |= 1u << (static_cast<unsigned>(layer) % engine::Layers::Count);
    return static_cast<int>(mask);
}

int LayerManager::GetLayerNoMask(const std::vector<std::string>& names) {
    return ~GetLayerMask(names);
}

int LayerManager::GetLayerNoMask(const std::vector<int>& layers) {
    return ~GetLayerMask(layers);
}

int LayerManager::LookUp(const std::string& name) {
    return engine::Layers::NumberOf(name);
}

}  // namespace lumora
