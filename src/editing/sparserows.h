#pragma once

#include "base/table.h"

#include <utility>
#include <vector>

namespace zor {

// The rows of a table that differ from an empty row, so that saving a table for undo costs
// what it holds rather than its capacity. Restoring gives back every row exactly, the rows
// beyond a count included.
template<typename T, int First, int Last>
class SparseRows
{
public:
    SparseRows() = default;
    explicit SparseRows(const Table<T, First, Last> &table)
    {
        for (int index = First; index <= Last; ++index) {
            if (!(table[index] == T()))
                m_rows.emplace_back(index, table[index]);
        }
    }

    void restoreInto(Table<T, First, Last> &table) const
    {
        for (int index = First; index <= Last; ++index)
            table[index] = T();
        for (const auto &[index, row] : m_rows)
            table[index] = row;
    }

private:
    std::vector<std::pair<int, T>> m_rows;
};

} // namespace zor
