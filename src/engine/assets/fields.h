#pragma once

#include <boost/describe.hpp>

/// Inside a component's class, last: its base class and the fields that templates fill.
#define NERILO_FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (), (), (__VA_ARGS__))

/// Inside a plain struct that content files fill, last: its fields.
#define NERILO_RECORD(Struct, ...) BOOST_DESCRIBE_CLASS(Struct, (), (__VA_ARGS__), (), ())
