#pragma once

#include <memory>
#include <vector>

#include "engine/pipeline/Frustum.h"

namespace lumora {

/// A quad tree over x and z whose leaves hold the indices of grass positions.
class CullingTreeNode : public std::enable_shared_from_this<CullingTreeNode> {
public:
    static void Describe(engine::TypeBuilder<CullingTreeNode>& type);

    static constexpr int MaxDepth = 9;

    /// Has 4 ^ `depth` leaves. Throws beyond `MaxDepth`.
    CullingTreeNode(const engine::Bounds& bounds, int depth);

    engine::Bounds m_bounds;
    /// Scripts read these and cannot replace them, so the tree stays a tree.
    std::vector<std::shared_ptr<CullingTreeNode>> m_children;
    std::vector<int> grassIDs;

    /// Gives the index to the first leaf whose box holds the position. False when none does.
    bool SetLeaf(float x, float y, float z, int index);
    /// Appends the indices, and optionally the boxes, of the leaves in the frustum that have any.
    void RetrieveLeaves(const engine::Frustum& planes, std::vector<int>& indices,
                        std::vector<engine::Bounds>* boxes = nullptr) const;
    /// The node must be held by a shared pointer.
    void RetrieveAllLeaves(std::vector<std::shared_ptr<CullingTreeNode>>& leaves);
    /// Removes the branches without indices, and tells whether this node is now one itself.
    bool ClearEmptyNode();
};

}  // namespace lumora
