#pragma once

#include "engine/pipeline/Renderer.h"
#include "engine/ui/text/Font.h"

namespace engine {

/// A text that stands in the scene, centred on its object in its x-y plane, and needs no canvas.
class WorldText : public Renderer {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    std::string text;
    Ref<Font> font;     ///< None: the default font.
    float size = 0.5f;  ///< The height of a letter's square, in the object's units.
    Color color = Color::White();

    Bounds WorldBounds() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    /// Everything that the mesh was made from.
    struct Look {
        std::string text;
        Ref<Font> font;
        int atlasGeneration = 0;
        Color color;

        bool operator==(const Look&) const = default;
    };

    Mat4 MeshToWorld() const;
    void BuildMesh();

    Look built;
    Ref<Mesh> mesh;
};

}  // namespace engine
