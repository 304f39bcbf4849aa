#pragma once

#include <utility>

namespace Engine {

/// Tells whether the `Lifetime` that gave it out has ended. Cheap to copy, and safe to keep for ever.
class Token {
public:
    /// A token that is expired from the start.
    Token() = default;
    Token(const Token& other) : Token(other._cell) {}
    Token(Token&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    Token& operator=(Token other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Token() {
        if (_cell != nullptr && --_cell->References == 0) {
            delete _cell;
        }
    }

    /// A token that never expires, for callbacks that have no owner.
    static Token Forever();

    bool IsAlive() const { return _cell != nullptr && _cell->Alive; }
    /// Whether both stand for the same use of the same thing.
    bool operator==(const Token&) const = default;

private:
    friend class Lifetime;

    struct Cell {
        int References = 0;
        bool Alive = true;
    };

    explicit Token(Cell* cell) : _cell(cell) {
        if (_cell != nullptr) {
            ++_cell->References;
        }
    }

    Cell* _cell = nullptr;
};

/// One use of something. Its tokens expire when it ends, is renewed or is destroyed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    Token GetToken() const {
        if (!_ended && _token._cell == nullptr) {
            _token = Token(new Token::Cell);
        }
        return _token;
    }

    bool HasEnded() const { return _ended; }

    /// Expires every token, those asked for later too.
    void End() {
        Renew();
        _ended = true;
    }

    /// Expires the tokens given out so far and begins a new use.
    void Renew() {
        if (_token._cell != nullptr) {
            _token._cell->Alive = false;
            _token = Token();
        }
        _ended = false;
    }

    /// Wraps a late answer so that it does nothing once this use is over.
    template <typename Callback>
    auto Guard(Callback callback) const {
        return [token = GetToken(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (token.IsAlive()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    mutable Token _token;
    bool _ended = false;
};

inline Token Token::Forever() {
    static Cell cell{.References = 1};
    return Token(&cell);
}

} // namespace Engine
