/*
 * Defines the named values handed to a scene and the base class with the hooks a scene overrides.
 * The hooks do nothing by default, so a scene implements only those it needs.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/display/group.hpp"

namespace platform {

// Parameters carried to a scene by gotoScene ("mode" = the save slot).
class SceneParams {
  public:
    using Value = std::variant<int, double, bool, std::string>;
    SceneParams() = default;
    SceneParams(std::initializer_list<std::pair<const std::string, Value>> init) : values_(init) {}
    void set(const std::string& key, Value v) { values_[key] = std::move(v); }
    // Tells only that the key exists; a getter can still give its fallback if the stored type does
    // not suit it.
    bool has(const std::string& key) const { return values_.count(key) > 0; }
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

  private:
    std::map<std::string, Value> values_;
};

enum class ScenePhase { Will, Did };

// A scene: create once per visit, show and hide in two phases, destroy when removed.
class Scene {
  public:
    virtual ~Scene() = default;
    virtual void create(const SceneParams&) {}
    virtual void show(ScenePhase, const SceneParams&) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

    // `view_` starts out null and only SceneManager can set it from outside, so this must not be
    // called before then.
    Group& view() { return *view_; }
    const std::shared_ptr<Group>& viewPtr() const { return view_; }
    const std::string& sceneName() const { return name_; }

  private:
    friend class SceneManager;
    std::shared_ptr<Group> view_;
    std::string name_;
};

}  // namespace platform
