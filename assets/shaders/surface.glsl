// What the vertex shaders of meshes share. Lighting is by the vertex, which is exact for flat faces.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndJoint;
layout(location = 2) in vec4 colorAndGlow;

uniform mat4 viewProjection;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 toFill;
uniform vec3 fillLight;
uniform vec2 fogRange;
uniform vec3 fogColor;

out vec3 color;

// What is left of the light on an upright surface at the ground, and the height from which all of it is there.
const vec3 LightAtTheFeet = vec3(0.56, 0.58, 0.72);
const float OpenHeight = 2.3;
const float FigureFootShade = 1.0;
const float PropFootShade = 0.3;

// Places the vertex and works out its colour as the camera sees it. With `footShade`, from 0 to 1, it darkens towards
// the ground, which sets the heads of a crowd off from the bodies.
void Shade(vec3 worldPosition, vec3 worldNormal, vec3 tint, float footShade)
{
    gl_Position = viewProjection * vec4(worldPosition, 1.0);

    vec3 normal = normalize(worldNormal);
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sunLight * max(dot(normal, toSun), 0.0) +
                 fillLight * max(dot(normal, toFill), 0.0);
    float low = clamp(1.0 - worldPosition.y / OpenHeight, 0.0, 1.0) * min(1.0 - normal.y * abs(normal.y), 1.0);
    light *= mix(vec3(1.0), LightAtTheFeet, low * footShade);
    vec3 surface = min(colorAndGlow.rgb * tint * mix(light, vec3(1.0), colorAndGlow.a), 1.0);
    color = mix(surface, fogColor, clamp((gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0));
}
