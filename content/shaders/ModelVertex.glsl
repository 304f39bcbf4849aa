// The vertex stage's inputs for a model, and where they put the vertex in the world.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_uvAndNode;

// For each instance: the three rows of its matrix, its tint, its texture offset and its first node in u_poses.
layout(location = 4) in vec4 i_row0;
layout(location = 5) in vec4 i_row1;
layout(location = 6) in vec4 i_row2;
layout(location = 7) in vec4 i_tint;
layout(location = 8) in vec3 i_offsetAndPose;

uniform mat4 u_viewProjection;

#ifdef POSED
// The matrices of all animated nodes, as three texels each and 256 to a row.
uniform highp sampler2D u_poses;
#endif

struct Vertex {
    vec3 position;
    vec3 normal;
    vec4 color;
    vec2 uv;
};

// Also sets gl_Position.
Vertex PlaceVertex() {
    vec4 position = vec4(a_position, 1.0);
    vec4 normal = vec4(a_normal, 0.0);
#ifdef POSED
    int node = int(i_offsetAndPose.z + a_uvAndNode.z);
    ivec2 texel = ivec2((node & 255) * 3, node >> 8);
    mat3x4 pose = mat3x4(texelFetch(u_poses, texel, 0), texelFetch(u_poses, texel + ivec2(1, 0), 0),
                         texelFetch(u_poses, texel + ivec2(2, 0), 0));
    position.xyz = position * pose;
    normal.xyz = normal * pose;
#endif
    mat3x4 instance = mat3x4(i_row0, i_row1, i_row2);
    Vertex vertex = Vertex(position * instance, normalize(normal * instance), a_color * i_tint,
                           a_uvAndNode.xy + i_offsetAndPose.xy);
    gl_Position = u_viewProjection * vec4(vertex.position, 1.0);
    return vertex;
}
