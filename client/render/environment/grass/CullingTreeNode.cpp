/*
 * Sorts grass positions into a tree of boxes so that whole regions outside a frustum can be
 * skipped at once. The constructor builds the full tree, `SetLeaf` then files each index, and
 * `ClearEmptyNode` prunes what stayed empty. After that `RetrieveLeaves` collects the visible
 * indices.
 */
#include "client/render/environment/grass/CullingTreeNode.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void CullingTreeNode::Describe(TypeBuilder<CullingTreeNode>& type) {
    type.Constructor<Bounds, int>()
        .Field("m_bounds", &CullingTreeNode::m_bounds, Scripted)
        .Field("grassIDs", &CullingTreeNode::grassIDs, Scripted)
        .Property("m_children", [](const CullingTreeNode& node) { return node.m_children; })
        .Method("SetLeaf", &CullingTreeNode::SetLeaf)
        .Method("ClearEmptyNode", &CullingTreeNode::ClearEmptyNode)
        .Method("RetrieveLeaves",
                [](const CullingTreeNode& node, const Frustum& planes) {
                    std::pair<std::vector<int>, std::vector<Bounds>> found;
                    node.RetrieveLeaves(planes, found.first, &found.second);
                    return found;
                })
        .Method("RetrieveAllLeaves", [](CullingTreeNode& node) {
            std::vector<std::shared_ptr<CullingTreeNode>> leaves;
            node.RetrieveAllLeaves(leaves);
            return leaves;
        });
}

CullingTreeNode::CullingTreeNode(const Bounds& bounds, int depth) : m_bounds(bounds) {
    if (depth > MaxDepth) throw Error("A culling tree is at most {} deep, not {}", MaxDepth, depth);
    if (depth <= 0) return;
    // Height is not divided. A box with extents (8, 4, 8) gets four children with extents (4, 4,
    // 4), their centres 4 away in x and z.
    const Vec3 extents = bounds.extents * Vec3(0.5f, 1, 0.5f);
    for (const Vec3& side : {Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(-1, 0, -1), Vec3(1, 0, -1)}) {
        m_children.push_back(
            std::make_shared<CullingTreeNode>(Bounds{bounds.center + side * extents, extents}, depth - 1));
    }
}

bool CullingTreeNode::SetLeaf(float x, float y, float z, int index) {
    if (!m_bounds.Contains({x, y, z})) return false;
    // A position on the border between children goes to the first that accepts it, so an index is
    // filed once.
    for (const auto& child : m_children) {
        if (child->SetLeaf(x, y, z, index)) return true;
    }
    // Inner nodes hold no indices. After pruning, a position whose branch was removed is refused
    // here, so fill the tree first.
    if (!m_children.empty()) return false;
    grassIDs.push_back(index);
    return true;
}

void CullingTreeNode::RetrieveLeaves(const Frustum& planes, std::vector<int>& indices,
                                     std::vector<Bounds>* boxes) const {
    // A box outside the frustum ends the search for its whole branch.
    if (!planes.Intersects(m_bounds)) return;
    for (const auto& child : m_children) child->RetrieveLeaves(planes, indices, boxes);
    if (!m_children.empty() || grassIDs.empty()) return;
    if (boxes != nullptr) boxes->push_back(m_bounds);
    indices.insert(indices.end(), grassIDs.begin(), grassIDs.end());
}

void CullingTreeNode::RetrieveAllLeaves(std::vector<std::shared_ptr<CullingTreeNode>>& leaves) {
    if (m_children.empty()) leaves.push_back(shared_from_this());
    for (const auto& child : m_children) child->RetrieveAllLeaves(leaves);
}

bool CullingTreeNode::ClearEmptyNode() {
    // Children prune themselves first, so a branch whose leaves are all empty vanishes in one
    // call. The caller must drop the root itself if this returns true.
    std::erase_if(m_children, [](const auto& child) { return child->ClearEmptyNode(); });
    return m_children.empty() && grassIDs.empty();
}

}  // namespace lumora
