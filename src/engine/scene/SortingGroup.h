#pragma once

#include "engine/scene/Visual.h"

// Makes the world visuals of its subtree sort as one thing. Inside another group it sorts only among that group's
// members, unless it sorts at the root.
class SortingGroup : public Component {
    COMPONENT(SortingGroup)

public:
    SortingLayer GetSortingLayer() const { return _layer; }
    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    void SetSortAtRoot(bool sortAtRoot) { _sortAtRoot = sortAtRoot; }

    void Visit(SceneVisit& visit) override;

private:
    SortingLayer _layer = SortingLayer::Default;
    int _order = 0;
    bool _sortAtRoot = false;
};
