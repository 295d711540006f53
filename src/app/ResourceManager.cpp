/*
 * Looks up sprites and builds prefab instances for the rest of the game. Init must come first,
 * since it makes the hidden node under which instances are created, and LoadManagerAsync must have
 * listed the atlases before LoadFromAtlas can find anything. Both instance loaders follow one
 * path: wait for the prefab, check that the parent still lives, instantiate under the hidden node,
 * then let AddResourceAssetComponent move the object to its parent and wake it.
 */
#include "app/ResourceManager.h"

#include "app/Util.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"

namespace {

// The store's key for a full key; one outside the root names nothing.
std::string_view WithoutRoot(std::string_view fullKey) {
    // "GameResources/Theme/Tile_201" becomes "Theme/Tile_201". The result is a view into the
    // argument, so the full key must outlive it.
    return fullKey.starts_with(ResourceManager::ASSET_ROOT) ? fullKey.substr(ResourceManager::ASSET_ROOT.size()) : "";
}

}  // namespace

void ResourceManager::Init() {
    _resourceInitParent = Node::Create("InitParent", GetNode());
    // Being inactive, this parent keeps new instances from starting before they are moved to their
    // real one.
    _resourceInitParent->SetActive(false);
}

// The atlases can be used at once. Their textures go up one folder a frame, so that the loading screen keeps moving,
// while the rest of the game loads: whatever is drawn before its turn goes up when it is drawn.
Task<> ResourceManager::LoadManagerAsync() {
    _loadedAtlases.clear();
    std::vector<std::string> folders;
    for (E_Atlas atlas : EnumValues<E_Atlas>()) {
        // An atlas that the library lacks stays out of the set, so asking for it later is reported
        // as a fault.
        if (!Assets::Sprites().HasAtlas(EnumName(atlas))) continue;
        folders.emplace_back(EnumName(atlas));
        _loadedAtlases.insert(atlas);
    }
    folders.insert(folders.end(), {"Kit", "Fx"});
    // Kept in a member and not awaited, so that this task can end while the folders are still
    // going up.
    _preloading = PreloadOnePerFrame(std::move(folders));
    Util::Log("[ResourceManager] Load Atlas Complete");
    co_return;
}

// Takes the list by value: the coroutine goes on after its caller has returned and needs names of
// its own.
Task<> ResourceManager::PreloadOnePerFrame(std::vector<std::string> folders) {
    for (const std::string& folder : folders) {
        co_await NextFrame();
        Assets::Preload(folder);
    }
}

const Sprite* ResourceManager::LoadFromAtlas(E_Atlas InAtlas, std::string_view InName) const {
    if (_loadedAtlases.contains(InAtlas)) return Assets::Sprites().Find(EnumName(InAtlas), InName);
    Util::ReportFault(fmt::format("[ResourceManager] Atlas is null : {}", InAtlas));
    return nullptr;
}

const Sprite* ResourceManager::LoadIconUI(std::string_view name) const {
    // The name "Coin" looks for the sprite "Icon_Coin".
    return LoadFromAtlas(E_Atlas::Icon_Common, fmt::format("Icon_{}", name));
}

Task<const Sprite*> ResourceManager::GetSpriteByPath(std::string InPath) {
    co_await NextFrame();
    const Sprite* sprite = Assets::FindSprite(WithoutRoot(InPath));
    if (!sprite) Util::ReportFault("[ResourceManager] Failed to load Sprite: " + InPath);
    co_return sprite;
}

Task<bool> ResourceManager::CheckAssetExist(std::string InPath) {
    constexpr std::string_view PREFABS = "Prefabs/";
    co_await NextFrame();
    const std::string_view key = WithoutRoot(InPath);
    // "GameResources/Prefabs/Game/Rig" asks for the prefab "Game/Rig"; a key without the
    // "Prefabs/" folder is looked up as a sprite.
    co_return key.starts_with(PREFABS) ? HasPrefab(key.substr(PREFABS.size())) : Assets::FindSprite(key) != nullptr;
}

template <class T>
Task<const T*> ResourceManager::LoadAsset(std::string InPath, std::function<void(const T*)> InLoadAction) {
    const T* asset = nullptr;
    if constexpr (std::is_same_v<T, Sprite>) {
        asset = co_await Assets::LoadSpriteAsync(std::move(InPath));
    } else {
        asset = co_await Assets::LoadPrefabAsync(std::move(InPath));
    }
    Invoke(InLoadAction, asset);
    co_return asset;
}

// The template's body is visible only here, so these two instantiations are what other files link
// against. A further asset type needs its own line, and its own branch above.
template Task<const Sprite*> ResourceManager::LoadAsset(std::string, std::function<void(const Sprite*)>);
template Task<const Prefab*> ResourceManager::LoadAsset(std::string, std::function<void(const Prefab*)>);

bool ResourceManager::HasPrefab(std::string_view key) {
    return Assets::HasPrefab(key);
}

Task<Handle<ResourceAsset>> ResourceManager::Instantiate(std::string key, Node* parent, LoadCallback onLoad) {
    // Taken before the wait, because the parent may be destroyed during it and the bare pointer
    // cannot tell. No parent at all is allowed, hence the endless life.
    const Life parentLife = parent ? parent->GetLife() : Life::Endless();
    const Prefab* prefab = co_await Assets::LoadPrefabAsync(key);
    // Checked before anything is made, so there is nothing to clean up; onLoad is not called.
    if (!parentLife.IsAlive()) co_return nullptr;

    ResourceAsset* asset =
        AddResourceAssetComponent(prefab ? prefab->Instantiate(_resourceInitParent) : nullptr, parent);
    if (asset) {
        // The callback sees the object already placed under its parent, and runs before the
        // awaiting caller gets the result.
        Invoke(onLoad, asset);
    } else {
        // The store has logged the cause.
        Util::LogError("[ResourceManager] Error : the prefab cannot be loaded, Path : Prefabs/" + key);
    }
    co_return asset;
}

Task<Handle<Skeleton>> ResourceManager::LoadSkeletonAnimation(std::string InPath, Node* InParent) {
    const Life parentLife = InParent ? InParent->GetLife() : Life::Endless();
    const Prefab* data = co_await Assets::LoadPrefabAsync(std::string(SKELETON_FOLDER) + InPath);
    if (!parentLife.IsAlive()) co_return nullptr;

    Node* figure = data ? data->Instantiate(_resourceInitParent) : nullptr;
    Skeleton* skeleton = figure ? figure->GetComponent<Skeleton>() : nullptr;
    if (!skeleton) {
        // Either the prefab did not load or it has no Skeleton. Only in the second case is there a
        // figure, which would otherwise stay under the hidden parent.
        if (figure) figure->Destroy();
        Util::LogError("[ResourceManager] Error : there is no skeleton data, Path : " + InPath);
        co_return nullptr;
    }
    AddResourceAssetComponent(figure, InParent);
    co_return skeleton;
}

ResourceAsset* ResourceManager::AddResourceAssetComponent(Node* obj, Node* parent) {
    if (!obj) return nullptr;
    // A prefab may already carry the component, so it is reused and not added twice.
    ResourceAsset* asset = obj->GetComponent<ResourceAsset>();
    if (!asset) asset = obj->AddComponent<ResourceAsset>();
    asset->IsFromAddressable = true;

    // Hidden on the way, so that its components start in their final place. Only the position is carried over: a root
    // that stretches takes its size from the new parent.
    const bool wasActive = obj->IsActiveSelf();
    // Read before the move and written back after it: an object at (3, 2) in the world is still
    // there under a parent that sits elsewhere.
    const Vec2 position = obj->Position();
    obj->SetActive(false);
    obj->SetParent(parent, Node::Keep::Local);
    obj->SetPosition(position);
    obj->SetLocalScale({1, 1});
    // Must come last, since this is where an active object starts. One that was saved inactive
    // stays so.
    obj->SetActive(wasActive);
    return asset;
}
