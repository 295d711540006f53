#pragma once

#include <set>

#include "app/BaseManager.h"
#include "app/ResourceAsset.h"

class Prefab;
class Skeleton;

// Loads what the game shows: sprites from the atlases at once, and instances of prefabs and single sprites on a later
// frame. A failure is a logged error and a null result.
class ResourceManager : public BaseManager<ResourceManager> {
public:
    // The names are those of folders under assets/art.
    NESTED_ENUM(E_Atlas, int32_t, Icon_Common, Icon_Unit_Merge, Icon_Unit_Cook, Icon_Unit_Burn, Customer, Icon_Costume,
                Icon_Order);

    using LoadCallback = std::function<void(ResourceAsset*)>;

    // Tables name single sprites by this and the sprite's key.
    static constexpr std::string_view ASSET_ROOT = "GameResources/";

    void Init() override;
    Task<> LoadManagerAsync() override;

    // Null, quietly, for a name that the atlas lacks.
    const Sprite* LoadFromAtlas(E_Atlas InAtlas, std::string_view InName) const;
    const Sprite* LoadIconUI(std::string_view name) const;

    // By full key: "GameResources/Theme/Tile_201".
    Task<const Sprite*> GetSpriteByPath(std::string InPath);
    Task<bool> CheckAssetExist(std::string InPath);

    // A Sprite or a Prefab, by its key.
    template <class T>
    Task<const T*> LoadAsset(std::string InPath, std::function<void(const T*)> InLoadAction = nullptr);

    // A new instance of a prefab such as "Game/Content/MergeUnit". It joins `InParent` at scale 1 without moving in the
    // world, and only then starts. Nothing is made for a parent that is destroyed in the meantime. With
    // `InIsCheckExist` a missing prefab is no error.
    template <class T = ResourceAsset>
    Task<Handle<T>> GetPrefabAsset(std::string InPath, Node* InParent = nullptr, bool InIsCheckExist = false) {
        if (InIsCheckExist && !HasPrefab(InPath)) co_return nullptr;
        co_return co_await InstantiateAsset<T>(std::move(InPath), InParent);
    }

    template <class T = ResourceAsset>
    Task<Handle<T>> InstantiateAsset(std::string InPath, Node* InParent, LoadCallback InOnLoadAsset = nullptr) {
        const Handle<ResourceAsset> asset = co_await Instantiate(std::move(InPath), InParent, std::move(InOnLoadAsset));
        co_return asset ? asset->template GetComponent<T>() : nullptr;
    }

    ResourceAsset* AddResourceAssetComponent(Node* obj, Node* parent);

    // Where the figures' bones, skins and clips are kept.
    static constexpr std::string_view SKELETON_FOLDER = "Game/Customer/";

    // A bare figure of the skeleton data of that name, such as "Rig", placed as GetPrefabAsset places an instance.
    // Null, with a logged error, when there is no such data.
    Task<Handle<Skeleton>> LoadSkeletonAnimation(std::string InPath, Node* InParent);

private:
    static bool HasPrefab(std::string_view key);
    Task<> PreloadOnePerFrame(std::vector<std::string> folders);
    Task<Handle<ResourceAsset>> Instantiate(std::string key, Node* parent, LoadCallback onLoad);

    std::set<E_Atlas> _loadedAtlases;
    Task<> _preloading;
    Handle<Node> _resourceInitParent;
};
