/*
 * Keeps each resource kind in its own process-wide map keyed by id, built on first use, so
 * registering from static initialisers works in any initialisation order. Register functions copy
 * or move the data in and replace any entry under the same id. Find functions return a pointer
 * into the map, or null. Nothing here erases an entry, and map nodes do not move on insert, so a
 * returned pointer stays valid, though registering that id again changes what it points at.
 */
#include "platform/owl/Resources.h"

#include <map>

namespace owl {
namespace {

// One map per stored type T, built on the first call.
template <class T>
std::map<TResId, T>& Registry() {
    static std::map<TResId, T> registry;
    return registry;
}

template <class T>
const T* FindIn(const TResId& id) {
    auto& reg = Registry<T>();
    auto it = reg.find(id);
    return it == reg.end() ? nullptr : &it->second;
}

// A type of its own, so icons get a registry apart from images, which are stored as plain byte
// vectors; an icon and an image can then share an id.
struct TIconBytes {
    std::vector<unsigned char> Bytes;
};

std::map<int, std::string>& Strings() {
    static std::map<int, std::string> strings;
    return strings;
}

}  // namespace

bool RegisterDialogTemplate(TDialogTemplate tmpl) {
    TResId id = tmpl.Id;
    Registry<TDialogTemplate>().insert_or_assign(id, std::move(tmpl));
    return true;
}
const TDialogTemplate* FindDialogTemplate(const TResId& id) {
    return FindIn<TDialogTemplate>(id);
}

bool RegisterMenu(TMenuTemplate menu) {
    TResId id = menu.Id;
    Registry<TMenuTemplate>().insert_or_assign(id, std::move(menu));
    return true;
}
const TMenuTemplate* FindMenu(const TResId& id) {
    return FindIn<TMenuTemplate>(id);
}

bool RegisterAccelerators(TAcceleratorTemplate table) {
    TResId id = table.Id;
    Registry<TAcceleratorTemplate>().insert_or_assign(id, std::move(table));
    return true;
}
const TAcceleratorTemplate* FindAccelerators(const TResId& id) {
    return FindIn<TAcceleratorTemplate>(id);
}

bool RegisterString(int id, std::string text) {
    Strings()[id] = std::move(text);
    return true;
}
// Returns a copy; an unknown id gives an empty string, just as text registered empty does.
std::string LoadString(int id) {
    auto it = Strings().find(id);
    return it == Strings().end() ? std::string() : it->second;
}

bool RegisterImage(const TResId& id, const unsigned char* data, std::size_t size) {
    Registry<std::vector<unsigned char>>()[id] = std::vector<unsigned char>(data, data + size);
    return true;
}
const std::vector<unsigned char>* FindImage(const TResId& id) {
    return FindIn<std::vector<unsigned char>>(id);
}

bool RegisterIcon(const TResId& id, const unsigned char* data, std::size_t size) {
    Registry<TIconBytes>()[id].Bytes.assign(data, data + size);
    return true;
}
const std::vector<unsigned char>* FindIcon(const TResId& id) {
    const TIconBytes* icon = FindIn<TIconBytes>(id);
    return icon ? &icon->Bytes : nullptr;
}

bool RegisterCursor(const TResId& id, const unsigned char* data, std::size_t size, int hotX,
                    int hotY) {
    Registry<TCursorResource>()[id] = {std::vector<unsigned char>(data, data + size), hotX, hotY};
    return true;
}
const TCursorResource* FindCursor(const TResId& id) {
    return FindIn<TCursorResource>(id);
}

}  // namespace owl
