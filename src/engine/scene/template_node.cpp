/*
 * Parses template data into a tree of nodes in which used templates, styles and overrides are
 * already merged. Parse and Apply call each other for children, and Apply calls itself for "set".
 * Later data wins field by field: first the used template, then a style, then the fields written
 * beside that style. Copied nodes share field values through pointers, so a merge replaces the
 * pointer and leaves the other template's value alone.
 */
#include "engine/scene/template_node.h"

#include "engine/assets/theme.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

void SetFields(TemplateComponent& component, const DataNode& fields, int styleDepth = 0) {
    constexpr int DeepestStyle = 8;
    if (const auto name = fields.Find("style")) {
        const auto theme = Theme::Current();
        const DataNode* style = theme->FindStyle(name->AsString());
        // The component's own fields count as depth 0, so a chain of nine styles passes and a
        // tenth fails. A style that names itself ends here too.
        if (style == nullptr || styleDepth > DeepestStyle) {
            name->Fail(fmt::format("the theme has no usable style \"{}\"", name->AsString()));
        }
        // The style goes in first so that the fields beside it overwrite its values: size 12 from
        // the style and size 14 here leave 14.
        SetFields(component, *style, styleDepth + 1);
    }
    const auto& known = component.Type->Fields;
    for (auto& [key, value] : fields.Members()) {
        if (const auto field = std::ranges::find(known, key, &ComponentField::Key); field != known.end()) {
            component.Values[field - known.begin()] = std::make_shared<DataNode>(std::move(value));
        } else if (key != "style") {
            std::vector<std::string_view> keys;
            std::ranges::transform(known, std::back_inserter(keys), &ComponentField::Key);
            value.Fail(fmt::format("{} has no such field (it has: {})", component.Type->Name, fmt::join(keys, ", ")));
        }
    }
}

void SetComponent(TemplateNode& node, const std::string& typeName, const DataNode& fields) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (type == nullptr) {
        fields.Fail("there is no such component");
    }
    if (fields.IsNull()) {
        std::erase_if(node.Components, [type](const TemplateComponent& each) { return each.Type == type; });
        return;
    }
    // Values needs a slot for every field, because ReadFields walks both lists with one index. If
    // the component already exists, this blank is not used and the earlier Origin stays.
    TemplateComponent blank{type, fields, std::vector<std::shared_ptr<const DataNode>>(type->Fields.size())};
    if (type->IsTransform) {
        // Another kind of transform replaces the old one together with its values; the same kind
        // keeps them and is merged into.
        if (!node.Placement || node.Placement->Type != type) {
            node.Placement = std::move(blank);
        }
        SetFields(*node.Placement, fields);
        return;
    }
    const auto existing = std::ranges::find(node.Components, type, &TemplateComponent::Type);
    SetFields(existing != node.Components.end() ? *existing : node.Components.emplace_back(std::move(blank)), fields);
}

// Searches breadth first, so the nearest level wins, and each part of the path may lie at any
// depth below the one before. For "Panel/Icon" the first Panel found is final: if it holds no
// Icon, the result is null.
TemplateNode* FindNode(TemplateNode& top, std::string_view path) {
    const auto slash = path.find('/');
    std::vector<TemplateNode*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (TemplateNode& child : queue[next]->Children) {
            if (child.Name == path.substr(0, slash)) {
                return slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void Apply(TemplateNode& node, const DataNode& data) {
    const FieldReader reader;
    if (const auto base = data.Find("use")) {
        const auto used = reader.As<Asset<Template>>(*base);
        if (!used) {
            base->Fail("expected a template's name");
        }
        // The assignment replaces the whole node, so it must come before the other keys are
        // applied, wherever "use" stands in the data.
        node = used->Root();
    }
    for (const auto& [key, value] : data.Members()) {
        if (key == "name") {
            node.Name = value.AsString();
        } else if (key == "tag") {
            node.Tag = value.AsString();
        } else if (key == "layer") {
            node.OwnLayer = reader.As<Layer>(value);
        } else if (key == "active") {
            node.Active = value.AsBool();
        } else if (key == "children") {
            for (const DataNode& child : value.Elements()) {
                node.Children.push_back(TemplateNode::Parse(child));
            }
        } else if (key == "set") {
            // A path can reach children that came with the used template, and those added by a
            // "children" key handled earlier in this loop.
            for (const auto& [path, changes] : value.Members()) {
                TemplateNode* target = FindNode(node, path);
                if (target == nullptr) {
                    changes.Fail("there is no such object");
                }
                Apply(*target, changes);
            }
        } else if (key != "use") {
            SetComponent(node, key, value);
        }
    }
}

} // namespace

TemplateNode TemplateNode::Parse(const DataNode& data) {
    TemplateNode node;
    Apply(node, data);
    return node;
}

} // namespace Engine
