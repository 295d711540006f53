/*
 * Keeps the entries in a linked list, which gives the order and the fixed addresses, and a hash
 * index from each key to its place in that list. New entries come in through try_emplace or
 * Replace and leave through erase or clear, which change both containers, as the two must hold the
 * same keys. Lookups by key ask the index, while walking and comparing use the list alone. Each
 * key is stored twice, once in either container.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

// A map that walks its entries in the order they were added and finds them by hash. Overwriting a value keeps its
// place. As in std::map, an entry keeps its address until it is erased, whatever is added or erased around it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3}
    // becomes a = 3, b = 2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }
    // The index holds iterators into its own list. Copied as it is, it would point into `other`,
    // so the entries are inserted anew.
    OrderedMap(const OrderedMap& other) {
        for (const auto& entry : other) insert(entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Takes its argument by value, so the copying or moving is done before the swap. Swapped lists
    // keep their iterators valid, so each index still fits the list it travels with.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const value_type& front() const { return _entries.front(); }
    const value_type& back() const { return _entries.back(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const Key& key) const { return _index.contains(key); }
    iterator find(const Key& key) {
        auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    // The key's value, or null.
    Value* TryGet(const Key& key) {
        auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* TryGet(const Key& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }

    // Throws std::out_of_range for a missing key, where operator[] adds a value-initialized entry
    // at the end.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // An existing entry is left as it was and `args` go unused, so emplace and insert do not
        // overwrite either.
        if (auto found = find(key); found != end()) return {found, false};
        auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                      std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(added->first, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        auto found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    // Puts a new entry in the place of `oldKey`'s. Refused when that is missing or another entry has `newKey`.
    bool Replace(const Key& oldKey, Key newKey, Value value) {
        auto old = find(oldKey);
        if (old == end() || (newKey != oldKey && contains(newKey))) return false;
        // Erasing gives the entry after the old one, and the new entry goes in before that: with
        // a, b, c, replacing b puts it before c. Erasing first also frees the key in the index
        // when `newKey` equals `oldKey`.
        auto added = _entries.emplace(erase(old), std::move(newKey), std::move(value));
        _index.emplace(added->first, added);
        return true;
    }

    iterator erase(const_iterator position) {
        // The index goes first, because the key it is given lives in the list entry and dies with
        // it.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    size_t erase(const Key& key) {
        auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    std::unordered_map<Key, iterator> _index;
};
