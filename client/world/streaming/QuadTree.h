#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/pipeline/DebugLines.h"
#include "engine/reflect/Type.h"

namespace lumora {

/// What a quad tree stores: anything with a point on the ground plane.
template <class T>
concept IQuadTreeObject = requires(const T& object) {
    { object.GetPosition() } -> std::convertible_to<engine::Vec2>;
};

/// Files objects by their ground point; the y of its rectangles is the world's z. Every cell is a tree
/// itself. Cells and areas do not include their maximum edges, so a point on those of the root, or outside
/// it, is dropped once the root has split.
template <IQuadTreeObject T>
class QuadTree {
public:
    /// Objects are shared, and told apart by identity.
    using Item = std::shared_ptr<T>;

    static void Describe(engine::TypeBuilder<QuadTree>& type) {
        type.Field("m_minWidth", &QuadTree::m_minWidth, engine::Stored)
            .Field("m_maxObjectCount", &QuadTree::m_maxObjectCount, engine::Stored)
            .Field("m_storedObjects", &QuadTree::m_storedObjects, engine::Stored)
            .Field("m_bounds", &QuadTree::m_bounds, engine::Stored)
            .Field("m_cells", &QuadTree::m_cells, engine::Stored)
            .Field("m_cellName", &QuadTree::m_cellName, engine::Stored);
    }

    /// Cells this far down never split, so objects at one point stay together even without a minimum width.
    static constexpr int MaxDepth = 14;

    QuadTree() = default;
    /// A leaf splits when it holds more than `maxObjectCount` objects and is wider than `minWidth`.
    QuadTree(int maxObjectCount, float minWidth, const engine::Rect& bounds)
        : m_minWidth(minWidth), m_maxObjectCount(maxObjectCount), m_bounds(bounds) {}

    /// Empty where the cell stores nothing.
    const std::string& cellName() const { return m_cellName; }
    /// Four, or none for a leaf.
    const std::vector<QuadTree>& cells() const { return m_cells; }
    const std::vector<Item>& storedObjects() const { return m_storedObjects; }

    void Insert(Item object) { Insert(std::move(object), 0); }

    void Remove(const Item& object) {
        if (!ContainsLocation(object->GetPosition())) return;
        const auto stored = std::ranges::find(m_storedObjects, object);
        if (stored != m_storedObjects.end()) m_storedObjects.erase(stored);
        for (QuadTree& cell : m_cells) cell.Remove(object);
    }

    void Clear() {
        m_storedObjects.clear();
        m_cells.clear();
    }

    /// Appends the objects inside the area.
    std::vector<Item>& RetrieveObjectsInArea(const engine::Rect& area, std::vector<Item>& found) const {
        VisitCells(area, [&](const QuadTree& cell) {
            for (const Item& object : cell.m_storedObjects) {
                if (area.Contains(object->GetPosition())) found.push_back(object);
            }
        });
        return found;
    }

    std::vector<Item> RetrieveObjectsInArea(const engine::Rect& area) const {
        std::vector<Item> found;
        RetrieveObjectsInArea(area, found);
        return found;
    }

    /// Appends the name of each named cell that stores an object inside the area.
    std::vector<std::string>& RetrieveCellNamesInArea(const engine::Rect& area,
                                                      std::vector<std::string>& names) const {
        const auto isInside = [&](const Item& object) { return area.Contains(object->GetPosition()); };
        VisitCells(area, [&](const QuadTree& cell) {
            if (!cell.m_cellName.empty() && std::ranges::any_of(cell.m_storedObjects, isInside)) {
                names.push_back(cell.m_cellName);
            }
        });
        return names;
    }

    /// Names the cells that store objects by their way from here: name, name_0, name_0_3.
    void SetCellName(const std::string& name) {
        m_cellName = m_storedObjects.empty() ? "" : name;
        for (size_t index = 0; index < m_cells.size(); ++index) {
            m_cells[index].SetCellName(name + "_" + std::to_string(index));
        }
    }

    bool ContainsLocation(engine::Vec2 point) const { return m_bounds.Contains(point); }

    /// The index of the child that holds the point, or -1.
    int GetCellToInsertObject(engine::Vec2 point) const {
        for (size_t index = 0; index < m_cells.size(); ++index) {
            if (m_cells[index].ContainsLocation(point)) return static_cast<int>(index);
        }
        return -1;
    }

    /// Draws the borders of every cell, high above the ground.
    void DrawDebug(engine::DebugLines& lines) const {
        constexpr float Height = 50;
        const engine::Vec2 low = m_bounds.Min();
        const engine::Vec2 high = m_bounds.Max();
        const engine::Vec3 corners[] = {{low.x, Height, low.y},
                                        {high.x, Height, low.y},
                                        {high.x, Height, high.y},
                                        {low.x, Height, high.y}};
        lines.Loop(corners, engine::Color::White());
        for (const QuadTree& cell : m_cells) cell.DrawDebug(lines);
    }

private:
    void Insert(Item object, int depth) {
        if (!m_cells.empty()) {
            const int cell = GetCellToInsertObject(object->GetPosition());
            if (cell >= 0) m_cells[cell].Insert(std::move(object), depth + 1);
            return;
        }
        m_storedObjects.push_back(std::move(object));
        const bool isCrowded = std::ssize(m_storedObjects) > m_maxObjectCount;
        if (isCrowded && m_bounds.width > m_minWidth && depth < MaxDepth) Split(depth);
    }

    void Split(int depth) {
        const engine::Vec2 half = m_bounds.Size() / 2.0f;
        m_cells.reserve(4);
        for (const engine::Vec2& quarter : {engine::Vec2(1, 0), {0, 0}, {0, 1}, {1, 1}}) {
            const engine::Vec2 corner = m_bounds.Min() + quarter * half;
            m_cells.emplace_back(m_maxObjectCount, m_minWidth,
                                 engine::Rect{corner.x, corner.y, half.x, half.y});
        }
        std::vector<Item> objects = std::exchange(m_storedObjects, {});
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            Insert(std::move(*object), depth);
    }

    /// Unlike containment, overlap includes the edges.
    bool Touches(const engine::Rect& area) const {
        return m_bounds.x <= area.x + area.width && area.x <= m_bounds.x + m_bounds.width &&
               m_bounds.y <= area.y + area.height && area.y <= m_bounds.y + m_bounds.height;
    }

    template <class Visit>
    void VisitCells(const engine::Rect& area, const Visit& visit) const {
        if (!Touches(area)) return;
        visit(*this);
        for (const QuadTree& cell : m_cells) cell.VisitCells(area, visit);
    }

    float m_minWidth = 0;
    int m_maxObjectCount = 0;
    std::vector<Item> m_storedObjects;
    engine::Rect m_bounds;
    std::vector<QuadTree> m_cells;
    std::string m_cellName;
};

/// The square of a map that lies around the origin. An odd size reaches one unit further on the positive
/// side.
inline engine::Rect MapSquare(int mapSize) {
    const int corner = -(mapSize / 2);
    return {static_cast<float>(corner), static_cast<float>(corner), static_cast<float>(mapSize),
            static_cast<float>(mapSize)};
}

}  // namespace lumora
