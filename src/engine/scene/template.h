#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace Engine {

struct TemplateNode;

/// A tree of objects and components described in templates/NAME.json (see docs/content.md), from which any number of
/// copies can be made.
class Template {
public:
    static std::shared_ptr<Template> Load(const std::string& name);
    static std::shared_ptr<Template> FromData(const std::string& name, const DataNode& data);

    const std::string& Name() const { return _name; }
    const TemplateNode& Root() const { return *_root; }

    /// A copy with its references set, outside the tree and not yet created.
    std::unique_ptr<Object> Build() const;

    static Object& Place(std::unique_ptr<Object> built, Object* parent);
    /// Makes the children of a built copy the roots of a scene.
    static void PlaceAsScene(std::unique_ptr<Object> built, const std::string& scene);

private:
    struct Unread;

    static std::unique_ptr<Object> BuildObject(const TemplateNode& node, Object* parent, std::vector<Unread>& unread);
    static void ReadFields(const Unread& unread);

    std::string _name;
    std::shared_ptr<const TemplateNode> _root;
};

/// A new copy of the template with its local pose as written: under `parent`, or a root of the active scene.
Object& Instantiate(const Template& source, Object* parent = nullptr);

/// The same, with the root placed in the world before any component is created.
Object& Instantiate(const Template& source, Vector3 position, const Quaternion& rotation, Object* parent = nullptr);

} // namespace Engine
