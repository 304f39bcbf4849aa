/*
 * Turns parsed template nodes into live objects in two stages. Build makes a detached copy:
 * BuildObject creates the tree and lists its components, ReadFields fills them from that list, and
 * OnFieldsRead follows. Place or PlaceAsScene then puts the copy into the scene tree. The nodes
 * are only read, so one template can be built repeatedly; Instantiate joins both stages and can
 * set the pose between them.
 */
#include "engine/scene/template.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template_node.h"

#include <cctype>

namespace Engine {

struct Template::Unread {
    Component* Target;
    const TemplateComponent* Source;
};

std::shared_ptr<Template> Template::Load(const std::string& name) {
    return FromData(name, Assets::ReadData("templates", name));
}

std::shared_ptr<Template> Template::FromData(const std::string& name, const DataNode& data) {
    auto root = std::make_shared<TemplateNode>(TemplateNode::Parse(data));
    // This overrides any name that the data gives its top node. A template laid in with "use"
    // therefore brings this name along unless it is renamed there.
    root->Name = name;
    auto result = std::make_shared<Template>();
    result->_name = name;
    result->_root = std::move(root);
    return result;
}

std::unique_ptr<Object> Template::Build() const {
    std::vector<Unread> unread;
    auto root = BuildObject(*_root, nullptr, unread);
    // Reading starts once the whole tree exists, so a field can refer to an object built after its
    // own. OnFieldsRead has a loop of its own so that it finds the other components filled too.
    for (const Unread& each : unread) {
        ReadFields(each);
    }
    for (const Unread& each : unread) {
        each.Target->OnFieldsRead();
    }
    return root;
}

std::unique_ptr<Object> Template::BuildObject(const TemplateNode& node, Object* parent, std::vector<Unread>& unread) {
    const ComponentType* transformType = node.Placement ? node.Placement->Type : nullptr;
    // An object that says nothing of its place has the same kind of transform as its parent.
    if (transformType == nullptr) {
        // Applied to the dereferenced pointer, typeid gives the parent's actual class, so a kind
        // derived from Transform passes down the branch.
        transformType = ComponentRegistry::Find(parent != nullptr ? typeid(*parent->_transform) : typeid(Transform));
    }
    // The cast relies on SetComponent, which fills Placement only with types marked IsTransform.
    std::unique_ptr<Transform> transform(static_cast<Transform*>(transformType->Create().release()));
    std::unique_ptr<Object> object(new Object(node.Name, std::move(transform)));
    object->_parent = parent;
    object->_activeSelf = node.Active;
    object->_tag = node.Tag;
    // The parent's layer is settled before its children are built, so a layer set only at the top
    // also reaches grandchildren.
    object->_layer = node.OwnLayer.value_or(parent != nullptr ? parent->_layer : Layer::Default);

    unread.push_back({object->_transform, node.Placement ? &*node.Placement : nullptr});
    for (const TemplateComponent& component : node.Components) {
        unread.push_back({&object->Attach(component.Type->Create()), &component});
    }
    for (const TemplateNode& child : node.Children) {
        object->_children.push_back(BuildObject(child, object.get(), unread));
    }
    return object;
}

void Template::ReadFields(const Unread& unread) {
    if (unread.Source == nullptr) {
        return;
    }
    Object& holder = unread.Target->GetObject();
    const FieldReader reader(&holder);
    const auto& fields = unread.Source->Type->Fields;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const ComponentField& field = fields[index];
        try {
            if (const auto& value = unread.Source->Values[index]) {
                field.Read(reader, *value, field.Locate(*unread.Target));
            } else if (field.Resolve != nullptr) {
                std::string namesake(field.Key);
                // The key "closeButton" gives "CloseButton". A key must not be empty, since
                // front() needs a character.
                namesake.front() = static_cast<char>(std::toupper(namesake.front()));
                field.Resolve(reader, unread.Source->Origin, namesake, field.Locate(*unread.Target));
            }
        } catch (const ContentException& error) {
            throw ContentException("{} (object \"{}\", field {}.{})", error.what(), holder.Path(),
                                   unread.Source->Type->Name, field.Key);
        }
    }
}

Object& Template::Place(std::unique_ptr<Object> built, Object* parent) {
    return Object::Place(std::move(built), parent);
}

void Template::PlaceAsScene(std::unique_ptr<Object> built, const std::string& scene) {
    // All enter the tree before any is created, so that an `OnCreated` can find the others.
    std::vector<Object*> roots;
    // The built top object is only a container here: its children are moved out, and it is dropped
    // with its own components when the call ends.
    for (auto& root : std::exchange(built->_children, {})) {
        root->_parent = nullptr;
        root->_scene = scene;
        roots.push_back(SceneGraph::Roots.emplace_back(std::move(root)).get());
    }
    for (Object* root : roots) {
        root->AnnounceNewParent();
    }
    for (Object* root : roots) {
        root->RefreshActivity();
    }
}

Object& Instantiate(const Template& source, Object* parent) {
    return Template::Place(source.Build(), parent);
}

Object& Instantiate(const Template& source, Vector3 position, const Quaternion& rotation, Object* parent) {
    auto built = source.Build();
    const Transform* above = parent != nullptr ? &parent->GetTransform() : nullptr;
    built->GetTransform().SetLocalPosition(above != nullptr ? above->InverseTransformPoint(position) : position);
    // The conjugate inverts a unit quaternion. Under a parent turned 90 degrees about an axis, a
    // wanted 90 degrees about the same axis becomes no local turn.
    built->GetTransform().SetLocalRotation(above != nullptr ? glm::conjugate(above->Rotation()) * rotation : rotation);
    return Template::Place(std::move(built), parent);
}

} // namespace Engine
