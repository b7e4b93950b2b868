#include "formats/Json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "formats/JsonTree.h"

namespace formats {
namespace {

class Writer final : public JsonFields {
public:
    Writer() : JsonFields(false) {}

    std::string Text() const {
        try {
            return root.dump();
        } catch (const Tree::type_error&) {
            throw FormatError("A JSON string is not UTF-8");
        }
    }

private:
    /// Keeps its keys in order, and writes 0.1f as 0.1.
    using Tree = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

    Tree& Here() { return *path.back(); }

    bool EnterField(std::string_view key) override {
        path.push_back(&Here()[std::string(key)]);
        return true;
    }

    void EnterItem(std::size_t index) override { path.push_back(&Here()[index]); }
    void Leave() override { path.pop_back(); }
    void BeginObject() override { Here() = Tree::object(); }

    std::size_t BeginList() override {
        Here() = Tree::array();
        return 0;
    }

    void Map(bool& value) override { Here() = value; }
    void Map(std::int32_t& value) override { Here() = value; }
    void Map(std::string& value) override { Here() = value; }

    void Map(float& value) override {
        if (!std::isfinite(value)) throw FormatError("A JSON number must be finite");
        Here() = value;
    }

    Tree root;
    std::vector<Tree*> path{&root};
};

class Reader final : public JsonFields {
public:
    explicit Reader(std::string_view text) : JsonFields(true), root(ParseJsonTree(text)) {}

private:
    struct Step {
        const nlohmann::json* value;
        std::string_view name;
    };

    const nlohmann::json& Here() const { return *path.back().value; }

    void Expect(bool met, std::string_view kind) const {
        if (!met) throw FormatError(fmt::format("JSON: {} must be {}", path.back().name, kind));
    }

    template <class Number>
    bool Fits() const {
        const auto number = Here().get<double>();
        // Rounded first, as the shortest text of the greatest float lies a little above it.
        if constexpr (std::is_floating_point_v<Number>) return std::isfinite(static_cast<Number>(number));
        return number >= std::numeric_limits<Number>::min() && number <= std::numeric_limits<Number>::max();
    }

    bool EnterField(std::string_view key) override {
        const auto found = Here().find(key);
        if (found == Here().end() || found->is_null()) return false;
        path.push_back({&*found, key});
        return true;
    }

    void EnterItem(std::size_t index) override { path.push_back({&Here()[index], "an item of a list"}); }
    void Leave() override { path.pop_back(); }
    void BeginObject() override { Expect(Here().is_object(), "an object"); }

    std::size_t BeginList() override {
        Expect(Here().is_array(), "a list");
        return Here().size();
    }

    void Map(bool& value) override {
        Expect(Here().is_boolean(), "true or false");
        Here().get_to(value);
    }

    void Map(std::int32_t& value) override {
        Expect(Here().is_number_integer() && Fits<std::int32_t>(), "a 32-bit whole number");
        Here().get_to(value);
    }

    void Map(float& value) override {
        Expect(Here().is_number() && Fits<float>(), "a number that fits a float");
        Here().get_to(value);
    }

    void Map(std::string& value) override {
        Expect(Here().is_string(), "a string");
        Here().get_to(value);
    }

    nlohmann::json root;
    std::vector<Step> path{{&root, "the text"}};
};

}  // namespace

std::string JsonFields::Write(const Visit& visit) {
    Writer writer;
    visit(writer);
    return writer.Text();
}

void JsonFields::Read(std::string_view text, const Visit& visit) {
    Reader reader(text);
    visit(reader);
}

}  // namespace formats
