#pragma once

#include <vector>

#include "engine/core/Handle.h"

// One handle for each cell of the board, indexed [x, y]. Outside its bounds it reads as empty.
template <class T>
class BoardArray {
public:
    BoardArray() = default;
    BoardArray(int columns, int rows) : _columns(columns), _rows(rows), _items(columns * rows) {}

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Contains(int x, int y) const { return x >= 0 && x < _columns && y >= 0 && y < _rows; }

    T* Get(int x, int y) const { return Contains(x, y) ? _items[y * _columns + x].Get() : nullptr; }
    void Set(int x, int y, T* item) { _items.at(y * _columns + x) = item; }

private:
    int _columns = 0;
    int _rows = 0;
    std::vector<Handle<T>> _items;
};
