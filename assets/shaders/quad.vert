layout(location = 0) in vec3 position;
layout(location = 1) in vec4 premultipliedColor;
// The corner's x and y, each -1 or 1, and the QuadShape.
layout(location = 2) in vec3 cornerAndShape;

uniform mat4 viewProjection;

flat out vec4 color;
flat out vec4 outline;
out vec2 point;

// For each QuadShape: how sharp its rim is, the radius of its hole, and how much it is a star and how much a square.
const vec4 Outlines[6] = vec4[](vec4(1.0, -1.0, 0.0, 0.0),   // Soft
                                vec4(9.0, -1.0, 0.0, 0.0),   // Disc
                                vec4(10.0, 0.74, 0.0, 0.0),  // Ring
                                vec4(4.0, -1.0, 1.0, 0.0),   // Star
                                vec4(12.0, -1.0, 0.0, 1.0),  // Square
                                vec4(2.0, -1.0, 0.0, 0.0));  // Puff

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    color = premultipliedColor;
    point = cornerAndShape.xy;
    outline = Outlines[int(cornerAndShape.z)];
}
